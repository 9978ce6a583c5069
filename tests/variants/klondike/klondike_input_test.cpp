// A person at the Klondike table: pointer input through the event system
// drags cards, taps the stock and cards, and presses the table's buttons,
// through to the end window and leaving the table.

#include <gtest/gtest.h>

#include "engine/controller/match/ui_game_end_now_panel.h"

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "tests/variants/klondike/klondike_table.h"

namespace Tessary::Controller::Testing {
namespace {

class KlondikeInput : public ::testing::Test {
 protected:
  Platform::Vector2 ScreenOf(const Platform::SceneObject& object) const {
    const Platform::Vector3 world = object.transform().position();
    return Platform::Engine::Current().scene().WorldToScreen({world.x, world.y});
  }
  Platform::Vector2 ScreenOf(std::string_view card) const { return ScreenOf(table.card(card)->sceneObject()); }
  Platform::Input& Input() const { return Platform::Engine::Current().input(); }
  void Tap(Platform::Vector2 at) {
    Input().PushTap(at);
    table.session().RunFor(0.1);
  }
  void Press(const char* path) { Tap(ScreenOf(*table.manager().sceneObject().Find(path))); }
  // Down on the card, moved in steps to `to`, let go there.
  void DragFinger(Platform::Vector2 from, Platform::Vector2 to) {
    Input().Push(Platform::InputEvent::PointerDown(from));
    table.session().RunFor(0.01);
    for (int step = 1; step <= 4; ++step) {
      Input().Push(Platform::InputEvent::PointerMove(from + (to - from) * (static_cast<float>(step) / 4.0f)));
      table.session().RunFor(0.01);
    }
    Input().Push(Platform::InputEvent::PointerUp(to));
    table.session().RunFor(0.5);
  }

  KlondikeTable table{Deal{}.Column(0, {"KS"}).Column(1, {"9C", "QH"}).StockDrawOrder({"4C", "9D", "AS"}),
                      {.instant = false}};
};

TEST_F(KlondikeInput, AFingerDragsACardOntoAColumnAndTapsDrawAndPlaceCards) {
  table.session().Settle();
  DragFinger(ScreenOf("QH"), ScreenOf("KS") + Platform::Vector2(0.0f, 60.0f));
  EXPECT_EQ(table.Pile(kColumn0), "KS QH");
  EXPECT_EQ(table.Score(), 20);

  Tap(ScreenOf(table.pile(kStock).sceneObject()));
  table.session().Settle();
  EXPECT_EQ(table.Pile(kWaste), "4C 9D AS");
  Tap(ScreenOf("AS"));  // tap-to-place: the ace goes up
  table.session().Settle();
  EXPECT_EQ(table.Pile(kFoundation0), "AS");
  EXPECT_EQ(table.Score(), 120);

  Press("BottomBar/Undo");
  EXPECT_EQ(table.Pile(kWaste), "4C 9D AS");
  EXPECT_EQ(table.Score(), 120);
  EXPECT_EQ(table.undo().AvailableUndoCounts, 2);

  table.audio.Played.clear();
  Press("BottomBar/Hint");
  EXPECT_EQ(table.audio.Played.front(), AudioType::Hint);
  table.session().Settle();
}

TEST_F(KlondikeInput, TheEndButtonAsksThenEndsTheMatchAndTheEndWindowLeavesTheTable) {
  TableEvents events;
  table.session().Settle();
  Press("BottomBar/EndNow");
  // It asks first, the table paused meanwhile.
  Tessary::Controller::UIGameEndNowPanel* panel = table.session().hall().EndNowPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsShown());
  EXPECT_TRUE(table.manager().IsGamePaused());
  EXPECT_FALSE(table.session().MatchEnded());
  Tap(ScreenOf(*panel->sceneObject().Find("Box/End")));
  EXPECT_FALSE(panel->IsShown());
  EXPECT_TRUE(table.session().MatchEnded());
  Platform::SceneObject& window = *table.manager().sceneObject().Find("WinLayer");
  EXPECT_TRUE(window.activeInHierarchy());
  table.Seconds(2);  // the count-ups end on the exact values
  EXPECT_EQ(window.Find("Panel/TotalLine/Value")->GetComponent<Platform::Text>()->text(),
            std::to_string(table.manager().LastTotal()));
  Press("WinLayer/Panel/Leave");
  EXPECT_TRUE(table.session().hall().LeftTable());
  EXPECT_EQ(events.Count("back"), 1);
}

}  // namespace
}  // namespace Tessary::Controller::Testing
