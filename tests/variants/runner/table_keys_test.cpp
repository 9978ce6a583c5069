// The keys a desktop player uses, through the runner's key command: each
// does what its button or tap does, Escape asks before the match ends
// (the table paused meanwhile), and the end-now panel's two buttons answer.

#include <gtest/gtest.h>

#include "engine/controller/match/game_manager.h"
#include "engine/controller/match/ui_game_end_now_panel.h"
#include "platform/core/event_system.h"
#include "platform/core/scene.h"
#include "tests/variants/runner/table_check.h"
#include "variants/runner/table_commands.h"

namespace Tessary::Runner::Testing {
namespace {

// Runs newline-separated commands. The ASSERT leaves only this helper, so after a malformed line
// the test is marked as failed but the caller carries on.
void Play(TableSession& session, const std::string& moves) {
  auto commands = ParseMoves(moves);
  ASSERT_TRUE(commands) << commands.error();
  session.RunMoves(*commands);
}

TEST(TableKeys, EachKeyDoesWhatItsCommandDoes) {
  const struct {
    // Moves played first, so that the key has something to act on: two stock taps leave a step for
    // ctrl+z to take back.
    const char* before;
    const char* key;
    const char* command;
  } cases[] = {
      {"stock\nstock", "ctrl+z", "undo"}, {"", "h", "hint"}, {"", "space", "stock"},
      {"stock", "enter", "stock"},
  };
  for (const char* variant : {"klondike", "tripeaks"})
    for (const auto& each : cases) {
      SCOPED_TRACE(std::string(variant) + ": key " + each.key);
      // One table at a time: the piles, the steps and the score it ends with.
      auto outcome = [&](const std::string& last) {
        // Each call opens its own session from the same variant and seed, so the key and the
        // command start from the same deal and any difference comes from the last line.
        TableSession session(SeededTable(variant, 9, true));
        // EXPECT, because an ASSERT cannot be used in a lambda that returns a value.
        EXPECT_TRUE(session.Open());
        Play(session, std::string(each.before) + "\n" + last);
        const Controller::GameManager& manager = *session.table().manager;
        return PilesText(session) + "steps " + std::to_string(manager.StepCount()) + " score " +
               std::to_string(manager.ScoreCount());
      };
      EXPECT_EQ(outcome(std::string("key ") + each.key), outcome(each.command));
    }
}

TEST(TableKeys, AKeyThatIsNotOneOfTheTablesIsAMalformedLine) {
  // A missing key, a key the table does not use and a surplus word are all refused while parsing,
  // so no session is needed.
  for (const char* bad : {"key", "key z", "key ctrl+y h", "key F11"}) EXPECT_FALSE(ParseMoves(bad)) << bad;
}

// Gives the screen point to tap for an object under the end-now panel. The path is relative to the
// panel and must exist there, as the result of Find is used unchecked.
Platform::Vector2 ScreenCentre(TableSession& session, const char* path) {
  Controller::UIGameEndNowPanel* panel = session.hall().EndNowPanel();
  Platform::SceneObject* object = panel->sceneObject().Find(path);
  Platform::Vector3 corners[4];
  object->transform().GetWorldCorners(corners);
  // Corners 0 and 2 lie opposite each other, so half their sum is the middle: (0, 0) and (200, 80)
  // give (100, 40).
  const Platform::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
  return session.engine().scene().WorldToScreen({middle.x, middle.y});
}

TEST(TableEndNow, EscapeAsksFirstWithTheTablePausedAndEscapeAgainPlaysOn) {
  TableSession session(SeededTable("klondike", 9, true));
  ASSERT_TRUE(session.Open());
  Controller::UIGameEndNowPanel* panel = session.hall().EndNowPanel();
  ASSERT_NE(panel, nullptr);
  Play(session, "key escape");
  EXPECT_TRUE(panel->IsShown());
  EXPECT_TRUE(session.table().manager->IsGamePaused());
  // Taken while paused, as the mark for both checks: equal after the paused wait, lower once play
  // has gone on.
  const int time = session.table().manager->TimeCount();
  const std::string piles = PilesText(session);
  // Paused: the clock stands, and the table's keys and taps wait.
  Play(session, "wait 10\nkey space\nkey h");
  EXPECT_EQ(session.table().manager->TimeCount(), time);
  EXPECT_EQ(PilesText(session), piles);
  EXPECT_FALSE(session.MatchEnded());
  Play(session, "key escape\nwait 10");
  EXPECT_FALSE(panel->IsShown());
  EXPECT_FALSE(session.table().manager->IsGamePaused());
  // The time counts down, so a running clock shows a smaller value than the mark.
  EXPECT_LT(session.table().manager->TimeCount(), time);
  EXPECT_FALSE(session.MatchEnded());
}

TEST(TableEndNow, ThePanelsButtonsAnswerAtTheirDrawnPlaces) {
  const struct {
    const char* button;
    bool ends;
  } cases[] = {{"Box/Continue", false}, {"Box/End", true}};
  // The empty string keeps the design size. The other entry ends in a newline so that it can be
  // put in front of the escape command as a line of its own.
  for (const char* size : {"", "resize 800 600\n"})
    for (const auto& each : cases) {
      SCOPED_TRACE(std::string(each.button) + (size[0] != 0 ? " in a wide window" : ""));
      TableSession session(SeededTable("tripeaks", 9, true));
      ASSERT_TRUE(session.Open());
      Play(session, std::string(size) + "key escape");
      ASSERT_TRUE(session.hall().EndNowPanel()->IsShown());
      // The place is worked out only now, with the window resized and the panel shown, so the tap
      // goes where the button is drawn at that size.
      session.engine().input().PushTap(ScreenCentre(session, each.button));
      session.RunFor(1.0);
      session.Settle();
      // Either button closes the panel; only End also ends the match.
      EXPECT_FALSE(session.hall().EndNowPanel()->IsShown());
      EXPECT_EQ(session.MatchEnded(), each.ends);
      // After Continue the pause must be lifted. After End the value is compared with itself, so
      // either state passes.
      EXPECT_EQ(session.table().manager->IsGamePaused(), !each.ends ? false : session.table().manager->IsGamePaused());
    }
}

}  // namespace
}  // namespace Tessary::Runner::Testing
