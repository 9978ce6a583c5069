// The record list (only the caller's records, each in one list), collecting
// a completed record, and race claims paid exactly once.

#include <gtest/gtest.h>

#include <set>

#include "protocol/messages/game_record_records.h"
#include "tests/server/matches/match_fixture.h"

namespace Server::Testing {
namespace {

using GameMessage::MSGGameRecordData;
using GameMessage::MSGGameRecordsDataList;
using GameMessage::TextOf;

MSGGameRecordsDataList RecordsOf(Player& player) {
  const Answer answer = player.client.Send("/pklist");
  EXPECT_EQ(answer.code(), 0) << answer.message();
  return answer.Read<MSGGameRecordsDataList>();
}

// Where each record sits: "open", "claim" or "awarded", by match.
std::map<std::string, std::string> PlacesOf(const MSGGameRecordsDataList& lists) {
  // Gives the tests one value to compare for all three lists. A match that is already in the map
  // makes emplace return false, which reports a record that sits in two lists.
  std::map<std::string, std::string> places;
  auto add = [&](const std::vector<MSGGameRecordData>& list, const char* place) {
    for (const auto& record : list) {
      EXPECT_TRUE(places.emplace(std::string(TextOf(record.pkSeqId)), place).second)
          << TextOf(record.pkSeqId) << " is in two lists";
    }
  };
  add(lists.notAwardedList, "open");
  add(lists.claimList, "claim");
  add(lists.awardedList, "awarded");
  return places;
}

// The pointer leads into the caller's list and is valid only as long as that list; null when the
// match is not in it.
const MSGGameRecordData* Find(const std::vector<MSGGameRecordData>& list, const std::string& seqId) {
  for (const auto& record : list) {
    if (TextOf(record.pkSeqId) == seqId) return &record;
  }
  return nullptr;
}

// Asks to collect a finished match, named by its sequence id. The stated rewards are only what the
// client says it is owed; the tests use them to show that they do not set the payment.
GameMessage::MSGRewardReportBody Collect(const std::string& seqId, std::vector<MSGUnit> stated) {
  GameMessage::MSGRewardReportBody body;
  body.type = "RoundReward";
  body.name = seqId;
  body.orderId = "";
  body.rewards = std::move(stated);
  return body;
}

class MatchRecordsTest : public ::testing::Test {
 protected:
  MatchRecordsTest() : server(MatchSettingsForTests()) {}

  // A two-seat match `winner` wins; the loser's result completes it, or
  // the winner's with `winnerLast`.
  MSGSolitaireData Played(Player& winner, Player& loser, bool winnerLast = false) {
    // Needs a clean start: no other match of this entry with a free seat, and neither player on an
    // unscored seat, which would be given back as a rejoin. The check below catches a pair that
    // was split.
    const auto match = winner.EnterPaid();
    EXPECT_EQ(loser.EnterPaid().pkSeqId, match.pkSeqId);
    // Who posts last decides where the records go: the last result completes the match and that
    // player's record is collected at once, while the other player's stays open until collected.
    // The scores are fixed at 800 and 100, so the ranking is the same in both orders.
    if (!winnerLast) {
      EXPECT_EQ(winner.Submit(match, 800).code(), 0);
    }
    EXPECT_EQ(loser.Submit(match, 100).code(), 0);
    if (winnerLast) {
      EXPECT_EQ(winner.Submit(match, 800).code(), 0);
    }
    return match;
  }

  // Declared before the players, because their initialisers use its road. Members are destroyed in
  // reverse order, so the players go before the server.
  RunningGameServer server;
  Player first{server.road(), "records-1"};
  Player second{server.road(), "records-2"};
  Player third{server.road(), "records-3"};
};

// Builds one match for each way a record of the first player can stand, plus one without that
// player, and then compares the whole map, so a missing or an extra record fails as well.
TEST_F(MatchRecordsTest, TheListHoldsOnlyTheCallersRecordsEachInOneList) {
  const auto won = Played(first, second);  // first waits to collect; second completed it
  // The pauses put the matches at different times, which the newest-first check needs.
  server.clock.Advance(1'000);
  const auto lost = Played(second, first);  // nothing to collect
  server.clock.Advance(1'000);
  const auto completedByFirst = Played(first, second, true);  // collected at once
  server.clock.Advance(1'000);
  const auto open = first.EnterPaid();      // first alone, still open
  // The third player takes the free seat, so the match is full, but nobody has scored in it.
  ASSERT_EQ(third.EnterPaid().pkSeqId, open.pkSeqId);
  // Run on the spot: the fourth player exists only inside, while the match stays on the server.
  // The 30 seconds stay below the 60 second result deadline, so the first player's open match is
  // not closed by them.
  const auto foreign = [&] {
    server.clock.Advance(30'000);  // past the seat wait: a new match
    Player fourth(server.road(), "records-4");
    const auto match = second.EnterPaid();
    EXPECT_EQ(fourth.EnterPaid().pkSeqId, match.pkSeqId);
    return match;
  }();

  const auto lists = RecordsOf(first);
  const std::map<std::string, std::string> expected = {
      {std::string(TextOf(won.pkSeqId)), "open"},
      {std::string(TextOf(lost.pkSeqId)), "awarded"},
      {std::string(TextOf(completedByFirst.pkSeqId)), "awarded"},
      {std::string(TextOf(open.pkSeqId)), "open"},
  };
  EXPECT_EQ(PlacesOf(lists), expected);
  EXPECT_EQ(PlacesOf(lists).count(std::string(TextOf(foreign.pkSeqId))), 0u);
  for (const auto* list : {&lists.notAwardedList, &lists.claimList, &lists.awardedList}) {
    for (const auto& record : *list) EXPECT_EQ(record.uid, first.uid());
  }
  // Newest first; an open record has no rank yet and no prize.
  ASSERT_EQ(lists.notAwardedList.size(), 2u);
  EXPECT_EQ(TextOf(lists.notAwardedList[0].pkSeqId), TextOf(open.pkSeqId));
  EXPECT_EQ(TextOf(lists.notAwardedList[0].status), "processing");
  EXPECT_EQ(TextOf(lists.notAwardedList[0].pkResult), "");
  // This match is finished and ranked, yet it is still in the open list, because its record waits
  // to be collected. List and status are two separate things.
  const auto* waiting = Find(lists.notAwardedList, std::string(TextOf(won.pkSeqId)));
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(TextOf(waiting->status), "completed");
  EXPECT_EQ(TextOf(waiting->pkResult), "1");
  EXPECT_EQ(waiting->pkScore, 800);
  // The two-seat entry pays its winner 180 bonus credits.
  EXPECT_EQ(waiting->rewards, Units({{"bonus_credits", 180}}));
  // The other side of the same match: second's record was collected at once.
  EXPECT_EQ(PlacesOf(RecordsOf(second)).at(std::string(TextOf(won.pkSeqId))), "awarded");
}

// The prize is paid when the match completes; collecting only moves the record. That is why a
// repeated or inflated collection can succeed without changing the balance.
TEST_F(MatchRecordsTest, CollectingMovesTheRecordAndPaysNothingMoreUnderRepeats) {
  const auto won = Played(first, second);
  const std::string seqId(TextOf(won.pkSeqId));
  // Read before anything is collected: 1000 - 100 for the fee + 180 for the prize = 1080.
  const std::int32_t paidAtCompletion = first.client.Balance("bonus_credits");
  EXPECT_EQ(paidAtCompletion, 900 + 180);

  struct Case {
    const char* what;
    Player* player;
    std::string seqId;
    int code;
  };
  // Gives the third player a match of their own, so that the refusals can tell a finished match
  // they do not sit in from one they sit in that is still running.
  const auto open = third.EnterPaid();
  const Case refusals[] = {
      {"a stranger", &third, seqId, 4003},
      {"an open match", &third, std::string(TextOf(open.pkSeqId)), 4003},
      {"an unknown match", &first, "pk0000000000000000", 4000},
  };
  for (const Case& c : refusals) {
    EXPECT_EQ(c.player->client.Send("/balance/report", Collect(c.seqId, {})).code(), c.code) << c.what;
  }

  // Repeats, in parallel, with and without an order id, one stating more
  // than was paid: each succeeds, none pays.
  std::vector<std::pair<std::string, std::string>> posts;
  for (int i = 0; i < 4; ++i)
    posts.emplace_back("/balance/report", first.client.BodyText(Collect(seqId, Units({{"bonus_credits", 180}}))));
  // States far more than the prize of 180. It must succeed like the others and leave the balance
  // where it was.
  posts.emplace_back("/balance/report", first.client.BodyText(Collect(seqId, Units({{"bonus_credits", 99999}}))));
  for (const Answer& answer : server.road().PostAll(posts, false)) EXPECT_EQ(answer.code(), 0) << answer.message();
  EXPECT_EQ(first.client.Balance("bonus_credits"), paidAtCompletion);
  EXPECT_EQ(PlacesOf(RecordsOf(first)).at(seqId), "awarded");
}

// A server of its own (not the fixture's): a process holds one client road,
// whose frame loop is the process's one engine.
TEST(MatchRecordsLimitTest, TheCollectedListIsCutToItsLimitNewestFirst) {
  GameSettings settings = MatchSettingsForTests();
  settings.records.awardedLimit = 2;
  RunningGameServer limited(settings);
  Player a(limited.road(), "limit-1");
  Player b(limited.road(), "limit-2");
  std::vector<std::string> ids;
  for (int i = 0; i < 3; ++i) {
    const auto match = a.EnterPaid();
    EXPECT_EQ(b.EnterPaid().pkSeqId, match.pkSeqId);
    // The second player posts last and wins with 20 against 10, so each of their records is
    // collected on completion and counts against the limit without a separate request.
    EXPECT_EQ(a.Submit(match, 10).code(), 0);
    EXPECT_EQ(b.Submit(match, 20).code(), 0);
    ids.emplace_back(TextOf(match.pkSeqId));
    // Moves past the 5 second seat wait and gives the next match a later time, so the order of the
    // three is clear.
    limited.clock.Advance(30'000);
  }
  const auto lists = RecordsOf(b);
  ASSERT_EQ(lists.awardedList.size(), 2u);
  // The ids were gathered oldest first, so the list must hold the third and then the second match;
  // the first was cut.
  EXPECT_EQ(TextOf(lists.awardedList[0].pkSeqId), ids[2]);
  EXPECT_EQ(TextOf(lists.awardedList[1].pkSeqId), ids[1]);
}

// A two-seat race beside the shipped entries: rank 1 wins bonus credits
// and experience (a percentage of the level's cost), rank 2 nothing.
constexpr int kTwoSeatRace = 9003;

class RaceClaimTest : public ::testing::Test {
 protected:
  // Static, as it runs while the fixture is still being built. The 50 experience is a percentage,
  // not an amount: at a level cost of 30 it pays 15.
  static GameSettings WithRace(const TestSupport::TempFolder& folder) {
    return WithTwoSeatRace(folder, R"([{"rank": 1, "rewards": [{"unit": "bonus_credits", "number": 150},
                                                               {"unit": "experience", "number": 50}]},
                                       {"rank": 2, "rewards": []}])");
  }
  RaceClaimTest() : server(WithRace(folder)) {}

  Answer Claim(Player& player, const MSGSolitaireData& match) {
    GameMessage::MSGOneHundredPlayerClaimRewardBody body;
    body.pkSeqId = match.pkSeqId;
    return player.client.Send("/hundredRace/claim", body);
  }

  // Must stay declared before the server. Members are built in this order, and the server's
  // initialiser writes the game list into this folder.
  TestSupport::TempFolder folder;
  RunningGameServer server;
  Player winner{server.road(), "claim-1"};
  Player loser{server.road(), "claim-2"};
  Player stranger{server.road(), "claim-3"};
};

// Follows a race prize through its stages: refused while the race runs, then waiting in the claim
// list, then paid by one claim, then listed as collected.
TEST_F(RaceClaimTest, APrizeIsClaimableExactlyOnceAndClaimedMeansWaiting) {
  const auto match = winner.EnterPaid(kTwoSeatRace);
  ASSERT_EQ(loser.EnterPaid(kTwoSeatRace).pkSeqId, match.pkSeqId);
  ASSERT_EQ(winner.Submit(match, 800).code(), 0);
  EXPECT_EQ(Claim(winner, match).code(), 4003) << "a race still running";
  ASSERT_EQ(loser.Submit(match, 100).code(), 0);
  const std::string seqId(TextOf(match.pkSeqId));
  EXPECT_EQ(PlacesOf(RecordsOf(winner)).at(seqId), "claim");
  // The loser has no prize to claim, so that record skips the claim list.
  EXPECT_EQ(PlacesOf(RecordsOf(loser)).at(seqId), "awarded");
  EXPECT_EQ(Claim(stranger, match).code(), 4003);
  // Only the entry fee has moved so far; completing a race pays nothing by itself.
  EXPECT_EQ(winner.client.Balance("bonus_credits"), 900);

  // Six claims at once: one pays, every one succeeds.
  std::vector<std::pair<std::string, std::string>> posts;
  GameMessage::MSGOneHundredPlayerClaimRewardBody body;
  body.pkSeqId = match.pkSeqId;
  for (int i = 0; i < 6; ++i) posts.emplace_back("/hundredRace/claim", winner.client.BodyText(body));
  // Every claim is answered with code 0, so the code cannot tell which one paid. The paying claim
  // is the one whose answer lists rewards.
  int paying = 0;
  for (const Answer& answer : server.road().PostAll(posts, false)) {
    ASSERT_EQ(answer.code(), 0) << answer.message();
    const auto claim = answer.Read<GameMessage::MSGHundredRaceClaimData>();
    if (!claim.rewards.empty()) {
      ++paying;
      // Level 1 costs 30 experience: 50 % of it is 15.
      EXPECT_EQ(claim.rewards, Units({{"bonus_credits", 150}, {"experience", 15}}));
    }
  }
  EXPECT_EQ(paying, 1);
  // The balances confirm what the answers say: a second payment would give 1200 instead of 1050.
  EXPECT_EQ(winner.client.Balance("bonus_credits"), 900 + 150);
  EXPECT_EQ(winner.client.Balance("experience"), 15);
  EXPECT_TRUE(Claim(winner, match).Read<GameMessage::MSGHundredRaceClaimData>().rewards.empty());

  // Paid: the row reads completed and the record is collected.
  const auto result = winner.Fetch(match);
  // The winner's 800 ranks first, so row 0 is theirs.
  EXPECT_EQ(TextOf(result.rankList[0].status), "completed");
  EXPECT_EQ(PlacesOf(RecordsOf(winner)).at(seqId), "awarded");
  // A seat without a prize claims nothing, successfully.
  EXPECT_EQ(Claim(loser, match).code(), 0);
  EXPECT_EQ(loser.client.Balance("bonus_credits"), 900);
}

// The winner of a regular match is refused too, because the 180 were already paid on completion:
// 1000 - 100 + 180 = 1080, unchanged by the claim.
TEST_F(RaceClaimTest, ARegularMatchIsNeverClaimed) {
  const auto match = winner.EnterPaid();
  ASSERT_EQ(loser.EnterPaid().pkSeqId, match.pkSeqId);
  ASSERT_EQ(winner.Submit(match, 800).code(), 0);
  ASSERT_EQ(loser.Submit(match, 100).code(), 0);
  EXPECT_EQ(Claim(winner, match).code(), 4003);
  EXPECT_EQ(winner.client.Balance("bonus_credits"), 900 + 180);
}

TEST(RegularPrizeTest, ExperienceInAPrizeIsAShareOfTheLevelsCost) {
  TestSupport::TempFolder folder;
  // The same entry id as the race, but with play kind 1, so the prize is paid on completion and no
  // claim is sent.
  RunningGameServer server(WithTwoSeatEntry(folder, 1, R"([{"rank": 1, "rewards": [{"unit": "experience", "number": 50}]},
                                                            {"rank": 2, "rewards": []}])"));
  Player winner(server.road(), "exp-1");
  Player loser(server.road(), "exp-2");
  const auto match = winner.EnterPaid(kTwoSeatRace);
  ASSERT_EQ(loser.EnterPaid(kTwoSeatRace).pkSeqId, match.pkSeqId);
  ASSERT_EQ(winner.Submit(match, 800).code(), 0);
  ASSERT_EQ(loser.Submit(match, 100).code(), 0);
  // Level 1 costs 30 experience: 50 % of it is 15.
  EXPECT_EQ(winner.client.Balance("experience"), 15);
}

}  // namespace
}  // namespace Server::Testing
