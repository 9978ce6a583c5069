// Results: only the caller's own seat, the first score kept, impossible
// scores refused, the deadline, the ranking and a payout made once.

#include <gtest/gtest.h>

#include "tests/server/matches/match_fixture.h"

namespace Server::Testing {
namespace {

using GameMessage::TextOf;

// Seating is left to each test, because some of them bring their own players and need an empty
// server.
class MatchResultTest : public ::testing::Test {
 protected:
  MatchResultTest() : server(MatchSettingsForTests()) {}

  // Two players seated in one two-seat match.
  void SeatBoth() {
    // Keeps the first player's record for the test. The assertion below leaves only this helper,
    // not the test that called it.
    match = first.EnterPaid();
    ASSERT_EQ(second.EnterPaid().pkSeqId, match.pkSeqId);
  }
  // Looks a row up by player, as its position depends on the ranking. The pointer leads into the
  // result, which must outlive it; null when the player has no row.
  static const GameMessage::MSGGameResultPlayerData* RowOf(const MSGGameResultData& result, int uid) {
    for (const auto& row : result.rankList) {
      if (row.uid == uid) return &row;
    }
    return nullptr;
  }
  // The row lives in the result: never a temporary's.
  static const GameMessage::MSGGameResultPlayerData* RowOf(const MSGGameResultData&& result, int uid) = delete;

  RunningGameServer server;
  Player first{server.road(), "result-1"};
  Player second{server.road(), "result-2"};
  Player stranger{server.road(), "result-3"};
  MSGSolitaireData match;
};

TEST_F(MatchResultTest, RequestsThatNameNoSeatOfTheCallerAreRefused) {
  SeatBoth();
  struct Case {
    const char* what;
    Player* player;
    // Starts from a body that would be accepted and spoils one field, so each refusal has a single
    // cause.
    std::function<void(GameMessage::MSGGameResultBody&)> change;
    int code;
  };
  const Case cases[] = {
      {"a match the caller does not sit in", &stranger, [](auto&) {}, 4003},
      {"an unknown match", &first, [](auto& body) { body.pkSeqId = "pk0000000000000000"; }, 4000},
      {"no match at all", &first, [](auto& body) { body.pkSeqId = ""; }, 4000},
      {"another entry's id", &first, [](auto& body) { body.pkId = kAdvertEntry; }, 4000},
      {"another deal", &first, [](auto& body) { body.gameId += 1; }, 4000},
  };
  for (const Case& c : cases) {
    auto body = c.player->ResultBody(match, 500);
    c.change(body);
    const Answer answer = c.player->client.Send("/pkresult", body);
    EXPECT_EQ(answer.code(), c.code) << c.what << ": " << answer.message();
  }
  // None of them scored the seat.
  const auto result = first.Fetch(match);
  // The refused posts carried a score of 500, so 0 and "processing" show that none of it was kept.
  ASSERT_NE(RowOf(result, first.uid()), nullptr);
  EXPECT_EQ(RowOf(result, first.uid())->score, 0);
  EXPECT_EQ(TextOf(RowOf(result, first.uid())->status), "processing");
}

// The rows run in order on one seat and build on each other: 900 is ignored only because the row
// before it recorded 300. The second player does not score, so the match stays open throughout.
TEST_F(MatchResultTest, TheFirstScoreIsKeptAndLaterPostsGetTheRanking) {
  SeatBoth();
  struct Case {
    const char* what;
    int score;
    // 0 marks the post as a fetch; an empty value sends the match's own game id.
    std::optional<int> gameId;
    int kept;  // the seat's score after the post
  };
  const Case cases[] = {
      {"a fetch with nothing scored records nothing", 0, 0, 0},
      {"a fetch with a score records it on an open seat", 300, 0, 300},
      {"a later score is ignored", 900, {}, 300},
      {"so is a later fetch", 800, 0, 300},
  };
  for (const Case& c : cases) {
    const Answer answer = first.Submit(match, c.score, c.gameId);
    ASSERT_EQ(answer.code(), 0) << c.what << ": " << answer.message();
    const auto result = answer.Read<MSGGameResultData>();
    ASSERT_NE(RowOf(result, first.uid()), nullptr) << c.what;
    EXPECT_EQ(RowOf(result, first.uid())->score, c.kept) << c.what;
    EXPECT_EQ(result.pkPlayerCount, 2) << c.what;
    EXPECT_EQ(TextOf(result.pkSeqId), TextOf(match.pkSeqId));
  }
}

TEST_F(MatchResultTest, AnImpossibleScoreSeatsZeroAndIsAnsweredWithCodeZero) {
  struct Case {
    const char* what;
    int score;
  };
  // One score below the possible range and one far above it. Both are answered with code 0, so the
  // client cannot tell from the code that the score was dropped.
  const Case cases[] = {{"a negative score", -5}, {"above the deal's bound", 100'000'000}};
  int i = 0;
  for (const Case& c : cases) {
    // A scored seat cannot be tried again, so each row needs a new player. The second one lands in
    // the first one's match and completes it, which is why the row is looked up by uid.
    Player cheat(server.road(), "cheat-" + std::to_string(i++));
    const auto entered = cheat.EnterPaid();
    const Answer answer = cheat.Submit(entered, c.score);
    ASSERT_EQ(answer.code(), 0) << c.what << ": " << answer.message();
    const auto result = answer.Read<MSGGameResultData>();
    const auto* row = RowOf(result, cheat.uid());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->score, 0) << c.what;
    // The seat is scored: a real score afterwards changes nothing.
    const auto later = cheat.Submit(entered, 500).Read<MSGGameResultData>();
    // The result needs a name of its own, since RowOf does not accept a temporary.
    ASSERT_NE(RowOf(later, cheat.uid()), nullptr);
    EXPECT_EQ(RowOf(later, cheat.uid())->score, 0) << c.what;
  }
}

TEST_F(MatchResultTest, ACompletedMatchRanksByScoreAndPaysTheWinnerOnce) {
  SeatBoth();
  ASSERT_EQ(second.Submit(match, 700).code(), 0);
  // With one seat still unscored the leader's row must read "processing" and the prize must not be
  // paid yet.
  const auto before = second.Fetch(match);
  EXPECT_EQ(TextOf(before.rankList.front().status), "processing");
  EXPECT_EQ(second.client.Balance("bonus_credits"), 900);

  // The last seat's result completes the match; the repeats race it.
  std::vector<std::pair<std::string, std::string>> posts;
  // Any one of these six may be the post that completes the match; the other five are repeats. The
  // second player's fetches run alongside them, so a payout tied to the request instead of the
  // match would show in the balance.
  for (int i = 0; i < 6; ++i) posts.emplace_back("/pkresult", first.client.BodyText(first.ResultBody(match, 400)));
  for (int i = 0; i < 6; ++i) posts.emplace_back("/pkresult", second.client.BodyText(second.ResultBody(match, 0, 0)));
  for (const Answer& answer : server.road().PostAll(posts, false)) ASSERT_EQ(answer.code(), 0) << answer.message();

  const auto result = first.Fetch(match);
  ASSERT_TRUE(Completed(result));
  ASSERT_EQ(result.rankList.size(), 2u);
  EXPECT_EQ(result.rankList[0].uid, second.uid());
  EXPECT_EQ(result.rankList[0].rank, 1);
  EXPECT_EQ(result.rankList[0].score, 700);
  EXPECT_EQ(result.rankList[0].rewards, Units({{"bonus_credits", 180}}));
  EXPECT_EQ(result.rankList[1].uid, first.uid());
  EXPECT_EQ(result.rankList[1].rank, 2);
  EXPECT_TRUE(result.rankList[1].rewards.empty());
  // There are three prize lists although only two players sit here; the first holds the winner's
  // prize and the other two are empty.
  ASSERT_EQ(result.gradeRewards.size(), 3u);
  EXPECT_EQ(result.gradeRewards[0], Units({{"bonus_credits", 180}}));
  EXPECT_TRUE(result.gradeRewards[1].empty());
  EXPECT_TRUE(result.gradeRewards[2].empty());
  // 1000 - 100 + 180 = 1080. A second payout would give 1260.
  EXPECT_EQ(second.client.Balance("bonus_credits"), 900 + 180);
  EXPECT_EQ(first.client.Balance("bonus_credits"), 900);
}

TEST_F(MatchResultTest, TiesGoToTheEarlierScore) {
  SeatBoth();
  ASSERT_EQ(second.Submit(match, 500).code(), 0);
  // Separates the two scoring times. The second player scored first but entered last, so a tie
  // settled by seat order would give the other result.
  server.clock.Advance(1'000);
  const auto result = first.Submit(match, 500).Read<MSGGameResultData>();
  ASSERT_EQ(result.rankList.size(), 2u);
  EXPECT_EQ(result.rankList[0].uid, second.uid());
  EXPECT_EQ(second.client.Balance("bonus_credits"), 900 + 180);
}

TEST_F(MatchResultTest, SeatsUnscoredByTheDeadlineScoreZero) {
  SeatBoth();
  ASSERT_EQ(first.Submit(match, 250).code(), 0);
  // Exactly the 60 second deadline of the test settings, which already counts as over.
  server.clock.Advance(60'000);
  // A late result is not recorded: the seat already scored 0.
  const auto result = second.Submit(match, 900).Read<MSGGameResultData>();
  ASSERT_TRUE(Completed(result));
  // The late 900 would have beaten 250 had it been recorded. The first player wins and is paid
  // without posting again.
  EXPECT_EQ(result.rankList[0].uid, first.uid());
  EXPECT_EQ(result.rankList[1].score, 0);
  EXPECT_EQ(first.client.Balance("bonus_credits"), 900 + 180);
}

TEST_F(MatchResultTest, TheRoundExperienceIsPaidOncePerSeatToPlayersWhoSit) {
  SeatBoth();
  // States 500 experience in every report. The seat pays 20, so the stated number does not decide
  // the amount.
  auto report = [&](Player& player, const std::string& order) {
    auto body = GameClient::ReportBody("RoundReward_EXPERIENCE", order, 0);
    body.name = match.pkSeqId;
    body.rewards = Units({{"experience", 500}});
    return player.client.Send("/balance/report", body);
  };
  EXPECT_EQ(report(stranger, "").code(), 4003);
  EXPECT_EQ(stranger.client.Balance("experience"), 0);
  EXPECT_EQ(report(first, "").code(), 0);
  EXPECT_EQ(first.client.Balance("experience"), 20);
  EXPECT_EQ(report(first, "").code(), 0);
  // Another order id does not open a second payment: the experience is tied to the seat, not to
  // the order.
  EXPECT_EQ(report(first, "0123456789abcdef0123456789abcdef").code(), 0);
  EXPECT_EQ(first.client.Balance("experience"), 20);
}

}  // namespace
}  // namespace Server::Testing

namespace Server::Testing {
namespace {

// A two-seat race beside the shipped entries.
constexpr int kTwoSeatRace = 9003;

class RaceResultTest : public ::testing::Test {
 protected:
  static GameSettings WithRace(const TestSupport::TempFolder& folder) {
    return WithTwoSeatRace(folder, R"([{"rank": 1, "rewards": [{"unit": "bonus_credits", "number": 150}]},
                                       {"rank": 2, "rewards": []}])");
  }
  RaceResultTest() : server(WithRace(folder)) {}

  // Must stay declared before the server, whose initialiser writes the race's game list into it.
  TestSupport::TempFolder folder;
  RunningGameServer server;
};

// The loser's post completes the race, and its answer already shows the final ranking.
TEST_F(RaceResultTest, ARacePrizeWaitsForItsClaimAndIsNotPaidOnCompletion) {
  Player winner(server.road(), "race-1");
  Player loser(server.road(), "race-2");
  const auto match = winner.EnterPaid(kTwoSeatRace);
  ASSERT_EQ(loser.EnterPaid(kTwoSeatRace).pkSeqId, match.pkSeqId);
  ASSERT_EQ(winner.Submit(match, 800).code(), 0);
  const auto result = loser.Submit(match, 100).Read<MSGGameResultData>();
  ASSERT_TRUE(Completed(result));
  EXPECT_EQ(result.playKind, GameMessage::ESolitaireGameItemType::ThreeCardDraw100Player);
  // Here "claimed" marks a prize that still waits for its claim, while the row without a prize is
  // "completed" straight away.
  EXPECT_EQ(TextOf(result.rankList[0].status), "claimed");
  EXPECT_EQ(TextOf(result.rankList[1].status), "completed");
  // Only the fee of 100 is gone; the 150 of rank 1 have not been paid.
  EXPECT_EQ(winner.client.Balance("bonus_credits"), 900);
}

}  // namespace
}  // namespace Server::Testing
