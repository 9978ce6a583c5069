// The RANK board on seconds-long periods: one entrance per player, the
// phases, the caller's own row past the top rows, ranks frozen once the
// period ends, and a settlement paid once under repeats and parallel calls.

#include <gtest/gtest.h>

#include "protocol/levels/user_exp_config.h"
#include "protocol/messages/leaderboard_records.h"
#include "protocol/messages/request_bodies.h"
#include "tests/server/matches/match_fixture.h"

namespace Server::Testing {
namespace {

using GameMessage::MSGLeaderboardData;
using GameMessage::TextOf;

// Plays matches through a running game server with a clock the test moves, and reads the rank
// board, the entrance list and the settlement answers over its endpoints. The usual path is Play
// to score, EntranceOf to learn the board's ids, then TopThree or Settle with those ids. Phases
// depend only on where the clock stands against the entrance's time, so the order of the clock
// steps matters in each test.
constexpr std::int64_t kPeriodMs = 100'000;
constexpr std::int64_t kBillingMs = 10'000;

GameSettings RankSettingsForTests() {
  GameSettings settings = MatchSettingsForTests();
  settings.rank.periodSeconds = kPeriodMs / 1000;
  settings.rank.billingSeconds = kBillingMs / 1000;
  // A bracket is given by its last rank: the first pays rank 1, the second pays ranks 2 and 3, and
  // from rank 4 on there is nothing.
  settings.rank.rewardDatas = {{1, {{"bonus_credits", 500}, {"experience", 100}}}, {3, {{"diamond", 5}}}};
  return settings;
}

class RankBoardTest : public ::testing::Test {
 protected:
  // Periods are counted in whole multiples of kPeriodMs, so this steps to the next multiple. A
  // start 30,000 ms into a period moves on by 70,000, and a start exactly on a boundary moves a
  // full period. Without it the scores of one test could fall into two periods.
  RankBoardTest() : server(RankSettingsForTests()) {
    // Start at the beginning of a period.
    server.clock.Advance(kPeriodMs - kStartMillis % kPeriodMs);
  }

  // An empty list is a recorded failure and yields a blank entrance, so front() is not called on
  // an empty list.
  GameMessage::MSGEntranceData EntranceOf(Player& player) {
    const Answer answer = player.client.Send("/entrance/list");
    EXPECT_EQ(answer.code(), 0) << answer.message();
    const auto list = answer.Read<GameMessage::MSGGameActivityEntranceData>();
    EXPECT_EQ(list.entranceDataList.size(), 1u);
    return list.entranceDataList.empty() ? GameMessage::MSGEntranceData{} : list.entranceDataList.front();
  }
  static GameMessage::MSGGameActivityBody Board(const GameMessage::MSGEntranceData& entrance) {
    GameMessage::MSGGameActivityBody body;
    body.activityId = entrance.activityId;
    body.configId = entrance.configId;
    return body;
  }
  MSGLeaderboardData TopThree(Player& player, const GameMessage::MSGEntranceData& entrance) {
    const Answer answer = player.client.Send("//rank/userRankTopThree", Board(entrance));
    EXPECT_EQ(answer.code(), 0) << answer.message();
    return answer.Read<MSGLeaderboardData>();
  }
  // Returns the whole answer, since some tests want the refusal code and others the unit paid.
  Answer Settle(Player& player, const GameMessage::MSGEntranceData& entrance) {
    return player.client.Send("/rank/settleRewards", Board(entrance));
  }
  // Two players share a two-seat match and score.
  void Play(Player& a, int scoreA, Player& b, int scoreB) {
    // The second entry must land in the match the first one opened, so no other player may be
    // waiting for a seat at that moment. The function returns void because gtest's ASSERT macros
    // need that. Each call also uses up one second of the 100-second period.
    const auto match = a.EnterPaid();
    ASSERT_EQ(b.EnterPaid().pkSeqId, match.pkSeqId);
    ASSERT_EQ(a.Submit(match, scoreA).code(), 0);
    ASSERT_EQ(b.Submit(match, scoreB).code(), 0);
    server.clock.Advance(1'000);
  }

  RunningGameServer server;
  // Declared after the server, so the players are destroyed first, while the road they were built
  // on still exists. Holding them by pointer keeps the references NewPlayer hands out valid when
  // the vector grows.
  std::vector<std::unique_ptr<Player>> players;
  Player& NewPlayer() {
    players.push_back(std::make_unique<Player>(server.road(), "rank-" + std::to_string(players.size())));
    return *players.back();
  }
};

TEST_F(RankBoardTest, PhasesRanksAndTheOwnRowPastTheTopRows) {
  Player& a = NewPlayer();
  Player& b = NewPlayer();
  Player& c = NewPlayer();
  Player& d = NewPlayer();
  Player& idle = NewPlayer();
  Play(a, 500, b, 300);
  Play(a, 200, c, 400);  // a: 700 over two matches
  Play(d, 100, c, 50);   // c: 450, d: 100

  const auto entrance = EntranceOf(d);
  EXPECT_EQ(TextOf(entrance.entranceKind), "RANK");
  EXPECT_EQ(TextOf(entrance.rankStatus), "PROCESSING");
  // The entrance's time is the end of the running period, which is why it is a whole multiple and
  // lies ahead of the clock. Later steps subtract the current time from it to land exactly on the
  // end.
  EXPECT_EQ(entrance.time % kPeriodMs, 0);
  EXPECT_GT(entrance.time, server.clock.NowMillis());

  const auto top = TopThree(d, entrance);
  // Totals add up over matches: a has 500 + 200 = 700, c has 400 + 50 = 450, b has 300 and d has
  // 100. The caller d is fourth, so its row follows the three top rows.
  ASSERT_EQ(top.rankData.size(), 4u) << "the top three and the caller's own row";
  const std::pair<int, int> expected[] = {{a.uid(), 700}, {c.uid(), 450}, {b.uid(), 300}, {d.uid(), 100}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(top.rankData[i].uid, expected[i].first) << i;
    EXPECT_EQ(top.rankData[i].score, expected[i].second) << i;
    EXPECT_EQ(top.rankData[i].rank, static_cast<int>(i + 1));
  }
  EXPECT_EQ(top.userRank, 4);
  EXPECT_EQ(top.rankData[0].rankRewards, Units({{"bonus_credits", 500}, {"experience", 100}}));
  EXPECT_EQ(top.rankData[1].rankRewards, Units({{"diamond", 5}}));
  EXPECT_TRUE(top.rankData[3].rankRewards.empty());
  // A player who never scored has rank 0 and gets no row of their own, so only the top three come
  // back.
  EXPECT_EQ(TopThree(idle, entrance).userRank, 0);
  EXPECT_EQ(TopThree(idle, entrance).rankData.size(), 3u);
  EXPECT_EQ(Settle(a, entrance).code(), 4003) << "not settled while running";

  // The period ends: settling, then final. A score after the end counts in
  // the next period and leaves the finished ranks as they were.
  server.clock.Advance(entrance.time - server.clock.NowMillis());
  // The clock stands exactly on the end here, so that instant already belongs to the settling
  // phase.
  EXPECT_EQ(TextOf(EntranceOf(a).rankStatus), "BILLING");
  EXPECT_EQ(EntranceOf(a).activityId, entrance.activityId);
  // Play moves the clock one second into the new period, well inside the ten seconds of settling.
  // The 900 would put d above a's 700 if it reached the finished board.
  Play(d, 900, b, 10);
  EXPECT_EQ(TopThree(a, entrance).rankData[0].uid, a.uid());
  const auto next = EntranceOf(idle);
  EXPECT_EQ(TextOf(next.rankStatus), "PROCESSING") << "no row on the finished board: the running one";
  EXPECT_EQ(next.activityId, entrance.activityId + 1);
  EXPECT_EQ(TopThree(idle, next).rankData.front().uid, d.uid());
  // The clock is now 11 seconds past the end. Player c has a row there and has not settled, so c's
  // entrance still shows the finished board.
  server.clock.Advance(kBillingMs);
  EXPECT_EQ(TextOf(TopThree(a, entrance).rankStatus), "COMPLETED");
  EXPECT_EQ(TextOf(EntranceOf(c).rankStatus), "COMPLETED");
}

TEST_F(RankBoardTest, ASettlementPaysTheBracketOnceAndTheEntranceMovesOn) {
  Player& a = NewPlayer();
  Player& b = NewPlayer();
  Play(a, 500, b, 300);
  const auto entrance = EntranceOf(a);
  server.clock.Advance(entrance.time - server.clock.NowMillis() + kBillingMs);
  // Taken after the match, so whatever playing did to this balance is left out of the comparison.
  const std::int32_t bonus = a.client.Balance("bonus_credits");

  std::vector<std::pair<std::string, std::string>> posts;
  // Six identical requests from one player go out together, so the server itself has to let
  // exactly one of them pay.
  for (int i = 0; i < 6; ++i) posts.emplace_back("/rank/settleRewards", a.client.BodyText(Board(entrance)));
  int paying = 0;
  for (const Answer& answer : server.road().PostAll(posts, false)) {
    ASSERT_EQ(answer.code(), 0) << answer.message();
    const auto unit = answer.Read<GameMessage::MSGUnit>();
    if (unit.number > 0) {
      ++paying;
      EXPECT_EQ(unit, (GameMessage::MSGUnit{std::string("bonus_credits"), 500}));
    } else {
      // The requests that lose the race still succeed with code 0, and they are told a zero amount
      // in diamonds.
      EXPECT_EQ(TextOf(unit.unit), "diamond");
    }
  }
  EXPECT_EQ(paying, 1);
  using GameMessage::UserExpConfig;
  EXPECT_EQ(a.client.Balance("bonus_credits"), bonus + 500);
  // The bracket's 100 experience is credited as a percentage of what GetLevelExp gives for level
  // 1, not as 100 points. At 100 percent that is the full figure. The check also relies on the
  // player having had no experience before.
  EXPECT_EQ(a.client.Balance("experience"), 100 * UserExpConfig::GetLevelExp(UserExpConfig::SetOf(0), 1) / 100);
  // Settling is what moves the player on: a still has a row on the finished board, yet the
  // entrance now names the next period.
  EXPECT_EQ(EntranceOf(a).activityId, entrance.activityId + 1);

  // The third bracket covers rank 2; a player with no row is answered a
  // zero diamond unit.
  EXPECT_EQ(Settle(b, entrance).Read<GameMessage::MSGUnit>(), (GameMessage::MSGUnit{std::string("diamond"), 5}));
  Player& idle = NewPlayer();
  EXPECT_EQ(Settle(idle, entrance).Read<GameMessage::MSGUnit>(), (GameMessage::MSGUnit{std::string("diamond"), 0}));
}

TEST_F(RankBoardTest, UnknownBoardsAreRefused) {
  Player& a = NewPlayer();
  const auto entrance = EntranceOf(a);
  struct Case {
    const char* what;
    int activityId;
    int configId;
  };
  // The first two rows change one id of a board that does exist, so each id is shown to be checked
  // by itself.
  const Case cases[] = {{"a future period", entrance.activityId + 1, 1},
                        {"another config", entrance.activityId, 2},
                        {"a negative id", -1, 1}};
  for (const Case& c : cases) {
    GameMessage::MSGGameActivityBody body;
    body.activityId = c.activityId;
    body.configId = c.configId;
    EXPECT_EQ(a.client.Send("/rank/userRankDetail", body).code(), 4000) << c.what;
    EXPECT_EQ(a.client.Send("/rank/settleRewards", body).code(), 4000) << c.what;
  }
}

}  // namespace
}  // namespace Server::Testing
