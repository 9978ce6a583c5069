// The race results: the prize page of any gradeRewards length, the pinned
// own row over 100 entrants, a claim paid once, and the closing rules.

#include "hall/records/race_results_details.h"

#include "tests/hall/records/records_fixture.h"

namespace Hall::Testing {
namespace {

using GameMessage::TextOf;

// The amounts fall by one per entry (1000, 999, 998), so a row's reward shows which entry it came
// from.
std::vector<std::vector<MSGUnit>> Grades(int count) {
  std::vector<std::vector<MSGUnit>> grades;
  for (int i = 0; i < count; ++i) grades.push_back({{std::string("bonus_credits"), 1000 - i}});
  return grades;
}

// A race of `entrants` with the player at `selfRank` (0: not ranked).
MSGGameResultData Race(int entrants, int selfRank, const char* selfStatus) {
  MSGGameResultData result;
  result.pkSeqId = SeqId(7);
  result.pkPlayerCount = entrants;
  // Four entries however many entrants there are, so the prize list and the ranking differ in
  // length.
  result.gradeRewards = Grades(4);
  for (int r = 1; r <= entrants; ++r) {
    GameMessage::MSGGameResultPlayerData row;
    // Other uids start at 1001 and can't collide with kSelf. Ranks start at 1, so a selfRank of 0
    // matches no row and the player is left out.
    row.uid = r == selfRank ? kSelf : 1000 + r;
    row.rank = r;
    row.status = r == selfRank ? selfStatus : "completed";
    result.rankList.push_back(row);
  }
  return result;
}

// Runs the details panel's logic without a view. Its hooks count calls or store what they were
// given, so a test can tell what was paid, flown, offered or closed.
class RaceResultsTest : public RecordsFixture {
 protected:
  RaceResultsTest()
      : details(requests, [this] {
          RaceResultsHooks race;
          race.refreshRecords = [this] { ++refreshed; };
          race.syncBalances = [this] { ++synced; };
          race.flyRewards = [this](int t, int f, int d, int e) { raceFlights.push_back({t, f, d, e}); };
          race.offerRoundOver = [this](int rank, std::function<void(int)> done) {
            // The offer is answered at once with 30, which the closing test finds as bonus credits
            // in the flight.
            offers.push_back(rank);
            done(30);
          };
          race.addExperience = [this](int exp) { experience += exp; };
          race.close = [this] { ++closed; };
          return race;
        }()) {}

  // Declared before the counters its hooks write to, and so constructed before them. The hooks may
  // therefore run only once the whole fixture is built.
  RaceResultsDetails details;
  int refreshed = 0, synced = 0, closed = 0, experience = 0;
  // Credits, bonus credits, diamonds and experience, in that order.
  std::vector<std::array<int, 4>> raceFlights;
  std::vector<int> offers;
};

// The page has at most 13 rows, and the last one carries a plus because it covers that rank and
// those below. With 20 entries, the first twelve rows show ranks 1 to 12 and the thirteenth shows
// "20+" with the last entry, so ranks 13 to 19 get no row.
TEST_F(RaceResultsTest, ThePrizePageShowsEachEntryOnceWhateverItsLength) {
  struct Case {
    int length;
    std::vector<std::string> ranks;
    std::vector<int> entries;  // the gradeRewards entry of each row
  };
  const Case cases[] = {
      {0, {}, {}},
      {1, {"1+"}, {0}},
      {3, {"1", "2", "3+"}, {0, 1, 2}},
      {13, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13+"},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {20, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "20+"},
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 19}},
  };
  for (const Case& c : cases) {
    const auto grades = Grades(c.length);
    const auto rows = RaceResultsDetails::RewardRows(grades);
    // Stops here on a wrong count, so the indexing below stays in range.
    ASSERT_EQ(rows.size(), c.ranks.size()) << c.length;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].ranks, c.ranks[i]) << c.length;
      EXPECT_EQ(rows[i].rewards, grades[static_cast<std::size_t>(c.entries[i])]) << c.length << " row " << i;
    }
  }
}

// Both ends of the visible range count as in view. Rank 57 is index 56: the ranges 56 to 65 and 47
// to 56 contain it, while 57 to 66 misses it by one and pins the row.
TEST_F(RaceResultsTest, TheOwnRowIsPinnedWheneverItIsOutOfView) {
  details.SetData(true, false, Race(100, 57, "completed"), kSelf);
  EXPECT_EQ(details.playersCount(), 100);
  EXPECT_EQ(details.selfIndexInLoopListView(), 56);
  struct Case {
    int first, last;
    bool pinned;
  };
  const Case cases[] = {{0, 9, true}, {50, 59, false}, {56, 65, false}, {47, 56, false}, {57, 66, true}, {90, 99, true}};
  for (const Case& c : cases) EXPECT_EQ(details.PinnedRowShown(c.first, c.last), c.pinned) << c.first;
  details.SetData(true, false, Race(100, 0, "completed"), kSelf);
  EXPECT_FALSE(details.PinnedRowShown(0, 9)) << "not ranked: nothing to pin";
}

// In these results the status "claimed" means the prize still waits for its claim, while
// "completed" offers none.
TEST_F(RaceResultsTest, AClaimIsOfferedOnlyWhileThePrizeWaitsAndFliesWhatWasCredited) {
  details.SetData(false, false, Race(3, 1, "completed"), kSelf);
  EXPECT_FALSE(details.claimShown());
  details.SetData(false, false, Race(3, 1, "claimed"), kSelf);
  ASSERT_TRUE(details.claimShown());

  // Both taps come before the answer, so the second finds a claim already under way.
  details.OnClickedClaimButton();
  details.OnClickedClaimButton();
  ASSERT_EQ(requests.claims.size(), 1u) << "a second tap sends nothing more";
  requests.AnswerClaim(std::nullopt);
  EXPECT_EQ(closed, 1) << "a refusal closes the panel";
  EXPECT_TRUE(details.claimShown()) << "and leaves the prize claimable";
  EXPECT_EQ(refreshed, 0);
  EXPECT_TRUE(raceFlights.empty());

  // The refusal must have cleared that state, or this tap would send nothing.
  details.OnClickedClaimButton();
  GameMessage::MSGHundredRaceClaimData paid;
  paid.rewards = {{std::string("bonus_credits"), 150}, {std::string("diamond"), 3}};
  requests.AnswerClaim(paid);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(synced, 1);
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(details.claimShown());
  ASSERT_EQ(raceFlights.size(), 1u);
  // The flight comes from the server's reply, 150 bonus credits and 3 diamonds, and not from the
  // grade entry of 1000.
  EXPECT_EQ(raceFlights[0], (std::array<int, 4>{0, 150, 3, 0}));
  // A repeat answered with nothing credited flies nothing.
  details.SetData(false, false, Race(3, 1, "claimed"), kSelf);
  details.OnClickedClaimButton();
  requests.AnswerClaim(GameMessage::MSGHundredRaceClaimData{});
  EXPECT_EQ(raceFlights.size(), 1u);
}

// The first flag of SetData tells a race just played from one opened out of the records. Closing
// makes the offer and the flight for the first kind alone.
TEST_F(RaceResultsTest, ClosingAfterTheOwnMatchOffersByRankWithoutThePrize) {
  details.SetData(true, false, Race(3, 2, "claimed"), kSelf);
  details.OnClose();
  EXPECT_EQ(offers, std::vector<int>{2});
  EXPECT_EQ(experience, 20);
  ASSERT_EQ(raceFlights.size(), 1u);
  // 30 from the answered offer and the 20 experience just added.
  EXPECT_EQ(raceFlights[0], (std::array<int, 4>{0, 30, 0, 20})) << "the unclaimed prize does not fly";

  details.SetData(true, false, Race(5, 0, "completed"), kSelf);
  details.OnClose();
  EXPECT_EQ(offers.back(), 5) << "not ranked: the entrant count is the rank";

  details.SetData(false, false, Race(3, 2, "completed"), kSelf);
  details.OnClose();
  EXPECT_EQ(offers.size(), 2u) << "from the records: no offer, no flight";
  // One flight from each of the two earlier closings.
  EXPECT_EQ(raceFlights.size(), 2u);
}

}  // namespace
}  // namespace Hall::Testing
