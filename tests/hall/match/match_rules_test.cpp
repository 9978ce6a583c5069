// The match flow's rules that need no server: how a fee is split and
// written into the note, which match records are refused, the mode tests
// (the one-card race included) and the states of a result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hall/match/game_request_note_system.h"
#include "hall/match/game_result_states.h"
#include "hall/match/match_record_check.h"
#include "hall/match/ostrel_config.h"
#include "hall/userdata/game_data.h"

namespace Hall {
namespace {

using GameMessage::ESolitaireGameItemType;
using GameMessage::MSGGameData;
using GameMessage::MSGGameResultData;
using GameMessage::MSGUnit;

MSGGameData EntryWithFee(std::vector<MSGUnit> fee) {
  MSGGameData entry;
  entry.id = 1001;
  entry.entryFee = std::move(fee);
  return entry;
}

// Each case goes through three steps: ReadFee turns the fee list into amounts, Split divides them
// by the bonus credits held, and GetNote_EntryFee writes the note. The bonus part is the smaller
// of the fee and the bonus held, and ordinary credits make up the rest: a fee of 100 with 30 held
// gives 30 bonus and 70 credits. Diamonds are passed through and never covered by bonus credits.
TEST(GameRequestNoteSystemTest, ASplitPaysBonusCreditsFirstAndTheNoteNamesOnlyNonZeroParts) {
  const struct {
    const char* name;
    std::vector<MSGUnit> fee;
    int bonusHeld;
    // The order is credits, bonus credits, diamonds; {50, 50, 2} belongs to the note that names 50
    // credits, 50 bonus credits and 2 diamonds.
    FeeSplit split;
    // Compared as exact text, so the key order, the missing spaces and the order of the units
    // (credits, bonus credits, diamonds) are all part of the expectation.
    const char* note;
  } cases[] = {
      {"exactly the fee in bonus credits", {{"credits", 100}}, 100, {0, 100, 0},
       R"({"entryFee":[{"unit":"bonus_credits","number":100}]})"},
      {"less bonus than the fee", {{"credits", 100}}, 30, {70, 30, 0},
       R"({"entryFee":[{"unit":"credits","number":70},{"unit":"bonus_credits","number":30}]})"},
      {"no bonus credits", {{"credits", 100}}, 0, {100, 0, 0}, R"({"entryFee":[{"unit":"credits","number":100}]})"},
      {"a fee in both credit units adds up", {{"credits", 60}, {"bonus_credits", 40}}, 500, {0, 100, 0},
       R"({"entryFee":[{"unit":"bonus_credits","number":100}]})"},
      {"credits and diamonds", {{"credits", 100}, {"diamond", 2}}, 50, {50, 50, 2},
       R"({"entryFee":[{"unit":"credits","number":50},{"unit":"bonus_credits","number":50},{"unit":"diamond","number":2}]})"},
      {"diamonds only", {{"diamond", 3}}, 900, {0, 0, 3}, R"({"entryFee":[{"unit":"diamond","number":3}]})"},
      {"an advert entry sends its own fee list", {{"ads", 1}}, 900, {0, 0, 0},
       R"({"entryFee":[{"unit":"ads","number":1}]})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MSGGameData entry = EntryWithFee(c.fee);
    // ReadFee merges both credit units before the split: 60 credits and 40 bonus credits become a
    // fee of 100, which 500 held bonus credits cover in full, hence {0, 100, 0}.
    const FeeSplit split = GameRequestNoteSystem::Split(GameRequestNoteSystem::ReadFee(entry.entryFee), c.bonusHeld);
    EXPECT_EQ(split, c.split);
    // The note needs the entry as well as the split. For the advert case the split is all zeros,
    // so a note built from it alone would name nothing; the entry's own list is written instead.
    EXPECT_EQ(GameRequestNoteSystem::GetNote_EntryFee(entry, split), c.note);
  }
}

// A balance equal to the fee is enough, and a surplus in one unit does not make up for a lack in
// another: 1000 credits do not help when only 1 of 2 diamonds is there. CanPay takes the credits
// held first, then the diamonds.
TEST(GameRequestNoteSystemTest, TheBalanceMustCoverEachUnitOfTheFee) {
  const EntryFee credits{false, 100, 0};
  const EntryFee both{false, 100, 2};
  EXPECT_TRUE(GameRequestNoteSystem::CanPay(credits, 100, 0));
  EXPECT_FALSE(GameRequestNoteSystem::CanPay(credits, 99, 50));
  EXPECT_TRUE(GameRequestNoteSystem::CanPay(both, 100, 2));
  EXPECT_FALSE(GameRequestNoteSystem::CanPay(both, 1000, 1));
  EXPECT_TRUE(GameRequestNoteSystem::CanPay({true, 0, 0}, 0, 0));
}

// A record that passes the check, used as the base that each refusal case damages. Its deal holds
// the cards 51 down to 0, each once, and its two player entries exactly fill the two seats.
GameMessage::MSGSolitaireData GoodRecord() {
  GameMessage::MSGSolitaireData record;
  record.id = 1001;
  record.pkSeqId = "pk0123456789abcdef";
  record.playerCount = 2;
  record.gameId = 77;
  for (int card = 0; card < kDeckCards; ++card) record.balls.push_back(51 - card);
  record.pkUserList = {{}, {}};
  return record;
}

// The untouched record is accepted first; without that, a check that refused everything would pass
// all the cases below. Each case then breaks the record in one way. The case with no seats also
// clears the player list, so that it is not refused merely for having more players than seats.
TEST(MatchRecordCheckTest, ARecordForAnotherEntryOffItsFormOrOverfullIsRefused) {
  EXPECT_TRUE(CheckMatchRecord(GoodRecord(), 1001).ok());
  const struct {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing and work only on
    // the record they are given.
    void (*spoil)(GameMessage::MSGSolitaireData&);
  } cases[] = {
      {"a foreign entry id", [](auto& r) { r.id = 1002; }},
      {"an upper-case sequence id", [](auto& r) { r.pkSeqId = "pk0123456789ABCDEF"; }},
      {"a sequence id with a path in it", [](auto& r) { r.pkSeqId = "pk/../../prefs_x"; }},
      {"a short sequence id", [](auto& r) { r.pkSeqId = "pk01"; }},
      {"no sequence id", [](auto& r) { r.pkSeqId.reset(); }},
      {"more players than seats", [](auto& r) { r.pkUserList.resize(3); }},
      {"over 100 seats", [](auto& r) { r.playerCount = 101; }},
      {"no seats", [](auto& r) { r.playerCount = 0; r.pkUserList.clear(); }},
      {"no deal seed", [](auto& r) { r.gameId = 0; }},
      {"a short deal", [](auto& r) { r.balls.pop_back(); }},
      {"a card twice", [](auto& r) { r.balls[0] = r.balls[1]; }},
      {"a card off the deck", [](auto& r) { r.balls[0] = 52; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case keeps the damage of one case from causing the refusal in the
    // next.
    GameMessage::MSGSolitaireData record = GoodRecord();
    c.spoil(record);
    EXPECT_FALSE(CheckMatchRecord(record, 1001).ok());
  }
}

// The modes are not exclusive: a one-card race counts both as one-card and as a 100-player game,
// while a three-card race is no longer classic. With no entry set at all, the game reads as
// classic.
TEST(OstrelConfigTest, ModeTestsFollowThePlayKindAndTheOneCardRaceIsAOneCardRace) {
  const struct {
    std::optional<ESolitaireGameItemType> kind;  // none: no entry (the tutorial)
    bool classic, oneCard, hundred, tripeaks;
  } cases[] = {
      {std::nullopt, true, false, false, false},
      {ESolitaireGameItemType::ThreeCardDraw, true, false, false, false},
      {ESolitaireGameItemType::OneCardDraw, false, true, false, false},
      {ESolitaireGameItemType::ThreeCardDraw100Player, false, false, true, false},
      {ESolitaireGameItemType::OneCardDraw100Player, false, true, true, false},
      {ESolitaireGameItemType::Tripeaks, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind ? static_cast<int>(*c.kind) : 0);
    // The mode tests take no argument and read this shared value, so it is emptied before each
    // case; the case without an entry depends on that.
    GameData::GamingData.reset();
    if (c.kind) {
      GameData::GamingData.emplace();
      GameData::GamingData->playKind = *c.kind;
    }
    EXPECT_EQ(OstrelConfig::IsOstrelClassic(), c.classic);
    EXPECT_EQ(OstrelConfig::IsOstrel1CardDraw(), c.oneCard);
    EXPECT_EQ(OstrelConfig::IsOstrel100Player(), c.hundred);
    EXPECT_EQ(OstrelConfig::IsOstrelTripeaks(), c.tripeaks);
  }
  // The value outlives the test. Left set, it would still hold the Tripeaks entry of the last case
  // for whatever test runs next in the same process.
  GameData::GamingData.reset();
}

GameMessage::MSGGameResultPlayerData Row(int uid, int rank, const char* status) {
  GameMessage::MSGGameResultPlayerData row;
  row.uid = uid;
  row.rank = rank;
  row.status = status;
  return row;
}

// A result waits while it has fewer rows than players, is completed once the rows are all in and
// finished, and is pending in between. An empty match is completed at once, since 0 rows are not
// fewer than 0 players and no row is unfinished. A claimed row counts as finished in a race, but
// keeps a regular match pending.
TEST(GameResultStatesTest, WaitingPendingAndCompletedFollowTheSeatsAndTheirStatus) {
  const struct {
    const char* name;
    ESolitaireGameItemType kind;
    int players;
    std::vector<GameMessage::MSGGameResultPlayerData> rows;
    // Exactly one of the three is true in each case, so a change to one state's rule usually has
    // to be matched in another.
    bool waiting, pending, completed;
  } cases[] = {
      {"no rows yet", ESolitaireGameItemType::ThreeCardDraw, 2, {}, true, false, false},
      {"fewer rows than players", ESolitaireGameItemType::ThreeCardDraw, 3,
       {Row(1, 1, "completed"), Row(2, 2, "completed")}, true, false, false},
      {"one still playing", ESolitaireGameItemType::ThreeCardDraw, 2,
       {Row(1, 1, "completed"), Row(2, 2, "processing")}, false, true, false},
      {"all finished", ESolitaireGameItemType::ThreeCardDraw, 2, {Row(1, 1, "completed"), Row(2, 2, "completed")},
       false, false, true},
      {"an empty match", ESolitaireGameItemType::ThreeCardDraw, 0, {}, false, false, true},
      {"a race with a prize waiting", ESolitaireGameItemType::ThreeCardDraw100Player, 2,
       {Row(1, 1, "claimed"), Row(2, 2, "completed")}, false, false, true},
      {"a one-card race is a race", ESolitaireGameItemType::OneCardDraw100Player, 2,
       {Row(1, 1, "claimed"), Row(2, 2, "completed")}, false, false, true},
      {"a regular match never reads claimed as done", ESolitaireGameItemType::ThreeCardDraw, 2,
       {Row(1, 1, "claimed"), Row(2, 2, "completed")}, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MSGGameResultData result;
    result.playKind = c.kind;
    result.pkPlayerCount = c.players;
    result.rankList = c.rows;
    EXPECT_EQ(GameResultStates::IsWaiting(result), c.waiting);
    EXPECT_EQ(GameResultStates::IsPending(result), c.pending);
    EXPECT_EQ(GameResultStates::IsCompleted(result), c.completed);
  }
}

// The row is found by uid and its rank field is returned, not its position: uid 8 is in the first
// row yet ranks 2. A uid without a row gets the player count, 5 here, rather than the number of
// rows.
TEST(GameResultStatesTest, ThePlayersRankIsTheirRowsOrTheLastPlace) {
  MSGGameResultData result;
  result.pkPlayerCount = 5;
  result.rankList = {Row(8, 2, "completed"), Row(9, 1, "completed")};
  EXPECT_EQ(GameResultStates::OwnRank(result, 8), 2);
  EXPECT_EQ(GameResultStates::OwnRank(result, 42), 5);
}

}  // namespace
}  // namespace Hall
