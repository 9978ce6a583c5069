// The end window a match leaves behind takes clicks: after a bot game, a
// move list or an end-now, a tap at the Continue button drawn on screen
// leaves the table, at the design size and in a resized window.

#include <gtest/gtest.h>

#include "engine/controller/match/game_manager.h"
#include "engine/controller/match/table_button.h"
#include "platform/core/event_system.h"
#include "platform/core/scene.h"
#include "tests/variants/runner/table_check.h"
#include "variants/runner/table_commands.h"

namespace Tessary::Runner::Testing {
namespace {

// The shown button that leaves the table, or null.
Platform::SceneObject* ShownLeaveButton(TableSession& session) {
  std::vector<Controller::TableButton*> buttons;
  session.table().root->GetComponentsInChildren<Controller::TableButton>(buttons, false);
  for (Controller::TableButton* button : buttons)
    if (button->ActionName() == "BackToHall") return &button->sceneObject();
  return nullptr;
}

Platform::Vector2 ScreenCentre(TableSession& session, const Platform::SceneObject& object) {
  Platform::Vector3 corners[4];
  object.transform().GetWorldCorners(corners);
  const Platform::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
  return session.engine().scene().WorldToScreen({middle.x, middle.y});
}

enum class Ending { Bot, EndNow, EndNowAfterResize };

TEST(TableEndPanel, ContinueOnTheEndWindowLeavesTheTable) {
  const struct {
    const char* name;
    Ending ending;
  } cases[] = {{"bot", Ending::Bot}, {"endnow", Ending::EndNow}, {"endnow in a resized window", Ending::EndNowAfterResize}};
  for (const char* variant : {"klondike", "tripeaks"})
    for (const auto& each : cases) {
      SCOPED_TRACE(std::string(variant) + ", " + each.name);
      TableSession session(SeededTable(variant, 4, true));
      ASSERT_TRUE(session.Open());
      if (each.ending == Ending::EndNowAfterResize) session.RunMoves(*ParseMoves("resize 800 600"));
      if (each.ending == Ending::Bot)
        session.RunBot(3.0);
      else
        session.RunMoves(*ParseMoves("endnow"));
      session.Settle();
      ASSERT_TRUE(session.MatchEnded());
      Platform::SceneObject* leave = ShownLeaveButton(session);
      ASSERT_NE(leave, nullptr);
      const Platform::Vector2 at = ScreenCentre(session, *leave);
      const Platform::SceneObject* hit = session.engine().eventSystem().Raycast(at);
      ASSERT_NE(hit, nullptr);
      bool onLeave = false;
      for (const Platform::SceneObject* up = hit; up != nullptr; up = up->parent()) onLeave = onLeave || up == leave;
      EXPECT_TRUE(onLeave) << "the tap lands on " << hit->name();
      session.engine().input().PushTap(at);
      session.RunFor(2.0);
      EXPECT_TRUE(session.hall().LeftTable());
    }
}

}  // namespace
}  // namespace Tessary::Runner::Testing
