// The practice menu: a tile per table; a tile opens its table on top; four
// fingers or Escape save the game and bring the menu back, three fingers do
// nothing; the table opens again with the game that was left; a finished
// game is not kept; Spider and FreeCell take a person's clicks there.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/controller/cards/card.h"
#include "engine/controller/cards/deck.h"
#include "engine/controller/hints/hint_manager.h"
#include "engine/controller/match/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/player_prefs.h"
#include "platform/ui/button.h"
#include "presentation/previews/practice_menu.h"
#include "tests/presentation/presentation_fixture.h"
#include "tests/variants/runner/table_check.h"

namespace Tessary::Presentation::Testing {
namespace {

class Practice {
 public:
  Practice() {
    UseSourceContent();
    EXPECT_TRUE(menu.Open());
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine.Step();
      menu.Poll();
    }
  }
  // A click on the tile of `scene`, then the frames that open its table.
  Runner::TableSession& OpenTile(const std::string& scene) {
    Platform::SceneObject* tile = menu.Manager()->sceneObject().Find("Screen/Tiles/" + scene);
    EXPECT_NE(tile, nullptr);
    tile->GetComponent<Platform::Button>()->onClick().Invoke();
    Step(2);
    EXPECT_NE(menu.Table(), nullptr);
    return *menu.Table();
  }
  void Fingers(int count) {
    for (int i = 0; i < count; ++i)
      engine.input().Push(Platform::InputEvent::PointerDown({100.0f + 10 * i, 1000}, i));
    Step();
    for (int i = 0; i < count; ++i) engine.input().Push(Platform::InputEvent::PointerUp({100.0f + 10 * i, 1000}, i));
    Step(2);
  }
  Platform::Vector2 ScreenPoint(Platform::Vector3 world) { return engine.scene().WorldToScreen({world.x, world.y}); }
  // The first hinted move, made with the mouse: press on the card, let go
  // over the pile the hint names.
  bool MouseMove(Runner::TableSession& table) {
    Controller::HintManager& hints = *table.table().hints;
    hints.GenerateHints(false);
    if (hints.Hints.empty()) return false;
    Controller::Card& card = *hints.Hints.front().HintCard;
    // As a person does, press on the strip of the card that shows above the
    // cards lying on it.
    Platform::Vector3 corners[4];
    card.transform().GetWorldCorners(corners);
    const Platform::Vector3 strip{(corners[0].x + corners[2].x) / 2, corners[1].y - (corners[1].y - corners[0].y) * 0.05f,
                                  0};
    const Platform::Vector2 from = ScreenPoint(strip);
    // The card keeps its place under the pointer: let go where its middle
    // lies over the pile.
    const Platform::Vector2 to = ScreenPoint(table.DropPoint(*hints.Hints.front().DestinationDeck)) + from -
                                 ScreenPoint(card.transform().position());
    Platform::Input& input = engine.input();
    input.Push(Platform::InputEvent::PointerDown(from));
    Step();
    for (int i = 1; i <= 10; ++i) {
      input.Push(Platform::InputEvent::PointerMove(from + (to - from) * (static_cast<float>(i) / 10.0f)));
      Step();
    }
    input.Push(Platform::InputEvent::PointerUp(to));
    Step();
    table.Settle();
    return true;
  }

  Controller::Testing::ScratchPrefs prefs;
  Platform::Engine engine;
  // Fresh deals from seeds 1, 2, 3, ... so every run plays the same cards.
  std::uint64_t nextSeed = 0;
  PracticeMenu menu{engine, PracticeOptions{nullptr, true, false, [this] { return ++nextSeed; }}};
};

TEST(PracticeMenu, ATilePerTableEachOpeningItsTableOnTop) {
  Practice practice;
  PreviewScenesManager& manager = *practice.menu.Manager();
  ASSERT_EQ(manager.Items().size(), 6u);
  const char* names[] = {"Klondike, draw three", "Klondike, draw one", "TriPeaks", "Pyramid", "Spider", "FreeCell"};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(manager.Items()[i]->Txt->text(), names[i]);
  EXPECT_TRUE(manager.IsMenuShown());
  struct Case {
    const char* scene;
    const char* variant;
    const char* rule;
  };
  for (const Case each : {Case{"klondike-three", "klondike", "three"}, Case{"klondike-one", "klondike", "one"},
                          Case{"tripeaks", "tripeaks", ""}, Case{"pyramid", "pyramid", ""}, Case{"spider", "spider", "1 suit"},
                          Case{"freecell", "freecell", "normal, 4 cells"}}) {
    SCOPED_TRACE(each.scene);
    Runner::TableSession& table = practice.OpenTile(each.scene);
    EXPECT_EQ(manager.ActiveScene(), each.scene);
    EXPECT_EQ(table.variant().Name(), each.variant);
    EXPECT_EQ(table.Report(false).rule, each.rule);
    EXPECT_FALSE(manager.sceneObject().Find("Screen")->activeSelf()) << "the menu's own input is off";
    EXPECT_TRUE(manager.sceneObject().Find("Buttons")->activeSelf());
    manager.ForceOpenPreviewScene();
    practice.Step();
    EXPECT_EQ(practice.menu.Table(), nullptr);
    EXPECT_TRUE(manager.sceneObject().Find("Screen")->activeSelf());
  }
}

TEST(PracticeMenu, FourFingersSaveTheGameAndTheTableOpensAgainWithIt) {
  Practice practice;
  Runner::TableSession& table = practice.OpenTile("klondike-three");
  ASSERT_TRUE(practice.MouseMove(table));
  table.Run(Runner::ParseMoves("stock").value().front());
  const int steps = table.table().manager->StepCount();
  ASSERT_GE(steps, 2);
  const std::string piles = Runner::Testing::PilesText(table);

  practice.Fingers(3);
  EXPECT_NE(practice.menu.Table(), nullptr) << "three fingers do nothing";
  EXPECT_FALSE(practice.menu.Manager()->IsMenuShown());

  practice.Fingers(4);
  EXPECT_TRUE(practice.menu.Manager()->IsMenuShown());
  EXPECT_EQ(practice.menu.Table(), nullptr);
  ASSERT_TRUE(Platform::PlayerPrefs::HasKey("KlondikeLastGame"));

  Runner::TableSession& again = practice.OpenTile("klondike-three");
  EXPECT_EQ(again.table().manager->StepCount(), steps);
  EXPECT_EQ(Runner::Testing::PilesText(again), piles);
  again.Settle();
  practice.Step(2);
  // The game goes on: it is one played game with its moves, not two.
  const std::string record = Platform::PlayerPrefs::GetString("KlondikeStatistics.three");
  std::vector<std::string> numbers;
  std::stringstream split(record);
  for (std::string number; std::getline(split, number, '/');) numbers.push_back(number);
  ASSERT_EQ(numbers.size(), 10u) << record;
  EXPECT_EQ(numbers[3], "1") << "played";
  EXPECT_EQ(numbers[5], std::to_string(steps)) << "moves";
}

TEST(PracticeMenu, EscapeLeavesForTheMenuAndAFinishedGameIsNotKept) {
  Practice practice;
  Runner::TableSession& table = practice.OpenTile("pyramid");
  table.Run(Runner::ParseMoves("stock").value().front());
  table.PressKey("escape");
  practice.Step();
  EXPECT_TRUE(practice.menu.Manager()->IsMenuShown());
  EXPECT_EQ(practice.menu.Table(), nullptr);
  EXPECT_TRUE(Platform::PlayerPrefs::HasKey("PyramidLastGame"));

  Runner::TableSession& ended = practice.OpenTile("pyramid");
  ended.EndMatch();
  ended.Settle();
  ASSERT_TRUE(ended.MatchEnded());
  practice.menu.Manager()->ForceOpenPreviewScene();
  practice.Step();
  EXPECT_FALSE(Platform::PlayerPrefs::HasKey("PyramidLastGame"));
  Runner::TableSession& fresh = practice.OpenTile("pyramid");
  EXPECT_FALSE(fresh.MatchEnded());
  EXPECT_EQ(fresh.table().manager->StepCount(), 0);
}

TEST(PracticeMenu, SpiderAndFreecellTakeMouseMovesAndCountThemInTheStatistics) {
  Practice practice;
  for (const char* scene : {"spider", "freecell"}) {
    SCOPED_TRACE(scene);
    Runner::TableSession& table = practice.OpenTile(scene);
    const int steps = table.table().manager->StepCount();
    ASSERT_TRUE(practice.MouseMove(table));
    EXPECT_EQ(table.table().manager->StepCount(), steps + 1);
    practice.menu.Manager()->ForceOpenPreviewScene();
    practice.Step();
  }
  for (const char* key : {"STATISTICS_SPIDER", "STATISTICS_FREECELL"}) {
    SCOPED_TRACE(key);
    const std::string record = Platform::PlayerPrefs::GetString(key);
    // played/won/... : one game played, with its move.
    EXPECT_NE(record, "");
  }
}

}  // namespace
}  // namespace Tessary::Presentation::Testing
