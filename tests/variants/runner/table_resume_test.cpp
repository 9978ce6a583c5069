// A saved game put back on a fresh table: the same piles, score, steps and
// clock, an undo stack that still works, and stored text that is damaged,
// cut short or of another variant refused with a log line, the table and
// the stored text left as they were.

#include <gtest/gtest.h>

#include "engine/controller/match/game_manager.h"
#include "engine/controller/undo/undo_performer.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"
#include "tests/engine/scratch_prefs.h"
#include "tests/variants/runner/table_check.h"

namespace Tessary::Runner::Testing {
namespace {

using Platform::PlayerPrefs;

// What the table held when it was saved, copied out of the session so that it can be compared
// after that session has ended.
struct Saved {
  std::string piles;
  int score = 0, steps = 0, time = 0;
  std::string text;
};

// Any name other than klondike gets the TriPeaks key, so a further variant needs a case of its own
// here.
const char* Key(std::string_view variant) { return variant == "klondike" ? "KlondikeLastGame" : "TripeaksLastGame"; }

// A few stock taps and the first moves, then the table goes to the background.
Saved PlayAndSave(std::string_view variant, int seed) {
  // EXPECT and not ASSERT, because gtest's fatal assertions cannot be used in a function that
  // returns a value. Callers create a ScratchPrefs first, since this function writes to the
  // preferences.
  TableSession session(SeededTable(variant, seed, true));
  EXPECT_TRUE(session.Open());
  const Platform::Result<std::vector<TableCommand>> moves = ParseMoves("stock\nstock\ntap 11\nstock\nwait 7\n");
  session.RunMoves(moves.value());
  // The last test guards front() against an empty list. Playing a hinted card puts a real move
  // behind the saved counters, on top of the stock taps.
  if (Controller::HintManager* hints = session.table().hints; hints != nullptr && hints->IsHasHint())
    hints->HintAndSetByClick(*hints->Hints.front().HintCard);
  // The piles are read from a table at rest, not while a card is still on its way.
  session.Settle();
  Saved saved{PilesText(session), session.table().manager->ScoreCount(), session.table().manager->StepCount(),
              session.table().manager->TimeCount(), {}};
  session.SaveGame();
  // The record is read back from the preferences, so the tests work with the text that a later
  // session will find.
  saved.text = PlayerPrefs::GetString(Key(variant));
  return saved;
}

SessionOptions Resuming(std::string_view variant) {
  SessionOptions options = SeededTable(variant, 1, true);
  // With no deal given, the cards have to come from the stored record. Seed 1 is also none of the
  // seeds the saved games use (11, 3 and 4).
  options.deal.clear();
  options.resume = true;
  return options;
}

TEST(TableResume, ASavedGameComesBackWithItsTableCountersAndUndo) {
  for (const char* variant : {"klondike", "tripeaks"}) {
    SCOPED_TRACE(variant);
    Controller::Testing::ScratchPrefs prefs;
    const Saved saved = PlayAndSave(variant, 11);
    // An empty record would make the resume below fail for a reason that has nothing to do with
    // loading.
    ASSERT_FALSE(saved.text.empty());
    TableSession resumed(Resuming(variant));
    const Platform::Status opened = resumed.Open();
    ASSERT_TRUE(opened) << opened.message();
    EXPECT_EQ(PilesText(resumed), saved.piles);
    EXPECT_EQ(resumed.table().manager->ScoreCount(), saved.score);
    EXPECT_EQ(resumed.table().manager->StepCount(), saved.steps);
    EXPECT_EQ(resumed.table().manager->TimeCount(), saved.time);
    EXPECT_EQ(TableFaults(resumed, true), "");
    // The stack came along: an undo takes the last step back.
    ASSERT_EQ(resumed.Run(ParseMoves("undo").value().front()), "");
    EXPECT_NE(PilesText(resumed), saved.piles);
    // The undo is itself a step: a game saved at 5 steps shows 6 after it, although the piles went
    // back.
    EXPECT_EQ(resumed.table().manager->StepCount(), saved.steps + 1);
    EXPECT_EQ(TableFaults(resumed, true), "");
  }
}

TEST(TableResume, ADamagedShortOrForeignRecordIsRefusedAndKeptAsItIs) {
  Controller::Testing::ScratchPrefs prefs;
  // The two games are stored under different keys, so the second save leaves the first alone.
  const Saved klondike = PlayAndSave("klondike", 3);
  const Saved tripeaks = PlayAndSave("tripeaks", 3);
  struct Case {
    const char* name;
    std::string text;
  };
  std::string noCard = klondike.text;
  // The digit sits 10 characters into the searched text, after the quoted name, the colon and two
  // brackets. A list that starts [[0,7 becomes [[0,999999,7: still well formed, but with a code no
  // card has.
  noCard.replace(noCard.find("\"Piles\":[[0") + 10, 1, "0,999999");
  const Case cases[] = {
      {"cut short", klondike.text.substr(0, klondike.text.size() / 2)},
      {"not a record", "[1,2,3]"},
      {"a card code that is no card", noCard},
      {"a TriPeaks game", tripeaks.text},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    PlayerPrefs::SetString("KlondikeLastGame", each.text);
    // Capturing starts before the session exists, so the lines written while it opens are caught.
    Platform::ScopedLogCapture log;
    TableSession resumed(Resuming("klondike"));
    const Platform::Status opened = resumed.Open();
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.code(), kRefusedOptions);
    EXPECT_NE(opened.message().find("no saved game to resume"), std::string::npos) << opened.message();
    EXPECT_TRUE(log.Contains("KlondikeLastGame")) << log.Joined();
    // A refusal may not clear or rewrite the record.
    EXPECT_EQ(PlayerPrefs::GetString("KlondikeLastGame"), each.text) << "the stored text is kept";
    EXPECT_EQ(TableFaults(resumed, true), "") << "the table stays whole";
  }
}

TEST(TableResume, AGameOfAnotherRuleIsNotResumed) {
  Controller::Testing::ScratchPrefs prefs;
  (void)PlayAndSave("klondike", 4);
  SessionOptions options = Resuming("klondike");
  // The game was saved under the default rule; this asks for a different one while the record
  // itself is intact.
  options.rule = "one";
  TableSession resumed(options);
  const Platform::Status opened = resumed.Open();
  EXPECT_FALSE(opened);
  // The refusal has to name "three" in quotes, not just the rule that was asked for.
  EXPECT_NE(opened.message().find("\"three\""), std::string::npos) << opened.message();
}

}  // namespace
}  // namespace Tessary::Runner::Testing
