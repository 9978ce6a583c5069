// The moves file's quick commands: `frames N` and commands that do not wait
// for the table to settle.

#include <gtest/gtest.h>

#include "engine/controller/hints/hint_manager.h"
#include "engine/controller/match/game_manager.h"
#include "platform/core/time.h"
#include "tests/variants/runner/table_check.h"

namespace Tessary::Runner::Testing {
namespace {

TEST(TableCommands, FramesTakesAWholeNumberOfFrames) {
  struct Case {
    const char* line;
    int frames;          // when it parses
    const char* error;   // when it does not
  };
  const Case cases[] = {
      {"frames 15", 15, nullptr},
      {"frames 0", 0, nullptr},
      {"frames -1", 0, "line 1: frames takes a whole number of frames"},
      {"frames 1.5", 0, "line 1: frames takes a whole number of frames"},
      {"frames", 0, "line 1: frames takes 1 arguments"},
      {"frames 2 3", 0, "line 1: frames takes 1 arguments"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.line);
    const Platform::Result<std::vector<TableCommand>> parsed = ParseMoves(each.line);
    if (each.error != nullptr) {
      ASSERT_FALSE(parsed);
      EXPECT_EQ(parsed.error(), each.error);
      continue;
    }
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ(parsed.value().front().kind, TableCommand::Kind::Frames);
    EXPECT_EQ(parsed.value().front().frames, each.frames);
  }
}

TEST(TableCommands, FramesAreSixtiethsOfASecondAndQuickCommandsDoNotWait) {
  TableSession session(SeededTable("klondike", 5, false));
  ASSERT_TRUE(session.Open());
  const Platform::Micros before = Platform::Time::NowMicros();
  ASSERT_EQ(session.Run(ParseMoves("frames 30").value().front()), "");
  EXPECT_EQ(Platform::Time::NowMicros() - before, 30 * Platform::VirtualClock::FrameMicros(60));

  // A tap-to-place that has only begun: the command did what it says, its
  // glide still runs, and its move is made by the next command first.
  Controller::HintManager& hints = *session.table().hints;
  ASSERT_TRUE(hints.IsHasHint());
  const Controller::Card& card = *hints.Hints.front().HintCard;
  const std::string tap = "tap " + std::to_string(card.GetDeck()->DeckNum) + " " +
                          std::to_string(card.GetDeck()->IndexOf(card));
  const int steps = session.table().manager->StepCount();
  ASSERT_EQ(session.Run(ParseMoves(tap).value().front()), "");
  EXPECT_TRUE(hints.IsHintProcess());
  EXPECT_EQ(session.table().manager->StepCount(), steps);
  ASSERT_EQ(session.Run(ParseMoves("stock").value().front()), "");
  EXPECT_EQ(session.table().manager->StepCount(), steps + 2) << "the glide's move, then the draw";
  EXPECT_EQ(TableFaults(session, false), "");
}

}  // namespace
}  // namespace Tessary::Runner::Testing
