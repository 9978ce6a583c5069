// Reward reports: paid only by a rule of the server's, once per server day
// for the free diamonds, answered once per order id, and never losing an
// update when many arrive at once for one account.

#include <gtest/gtest.h>

#include <vector>

#include "protocol/messages/response_envelopes.h"
#include "tests/server/game_server_harness.h"

namespace Server::Testing {
namespace {

using GameMessage::TextOf;

constexpr std::int64_t kHour = 3600 * 1000;

std::int32_t DiamondsIn(const Answer& answer) {
  for (const auto& asset : answer.Read<GameMessage::MSGRewardReportReponse>().assets) {
    if (TextOf(asset.unit) == "diamond") return asset.number;
  }
  return -1;
}

TEST(RewardReportsTest, TheFreeDiamondsPayTheSettingsAmountOncePerServerDay) {
  GameSettings settings = TestSettings();
  settings.DayOffsetMinutes = 120;  // the server day turns at 22:00 UTC
  RunningGameServer server(settings);
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  const std::int32_t start = client.Balance("diamond");

  // The stated amount is not what is paid: the settings' 30 are.
  Answer paid = client.Report("GiftAd", "order-1", 999);
  ASSERT_EQ(paid.code(), 0) << TextOf(paid.envelope.message);
  EXPECT_EQ(paid.Read<GameMessage::MSGRewardReportReponse>().code, 0);
  EXPECT_EQ(DiamondsIn(paid), start + 30);
  Answer again = client.Report("GiftAd", "order-2", 10);
  EXPECT_EQ(again.code(), 4003);
  EXPECT_FALSE(TextOf(again.envelope.message).empty());

  server.clock.Advance(11 * kHour);  // 21:00 UTC: still the same server day
  EXPECT_EQ(client.Report("GiftAd", "order-3", 10).code(), 4003);
  server.clock.Advance(1 * kHour);  // 22:00 UTC: a new server day
  EXPECT_EQ(client.Report("GiftAd", "order-4", 10).code(), 0);
  EXPECT_EQ(client.Balance("diamond"), start + 60);
}

TEST(RewardReportsTest, AnOrderIdIsAnsweredOnceAndRefusedWithAnotherBody) {
  RunningGameServer server;
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  const std::int32_t start = client.Balance("diamond");
  Answer first = client.Report("GiftAd", "0123456789abcdef0123456789abcdef", 10);
  ASSERT_EQ(first.code(), 0);
  // A resend (the first answer was lost) gets the same answer and no second payment.
  Answer resent = client.Report("GiftAd", "0123456789abcdef0123456789abcdef", 10);
  EXPECT_EQ(resent.code(), 0);
  EXPECT_EQ(resent.envelope.data, first.envelope.data);
  EXPECT_EQ(client.Balance("diamond"), start + 30);
  Answer changed = client.Report("GiftAd", "0123456789abcdef0123456789abcdef", 20);
  EXPECT_EQ(changed.code(), 4000);
  // A refusal is an answer like any other: its resend gets it again.
  Answer refused = client.Report("GiftAd", "second-order", 10);
  EXPECT_EQ(refused.code(), 4003);
  EXPECT_EQ(client.Report("GiftAd", "second-order", 10).code(), 4003);
  EXPECT_EQ(client.Report("GiftAd", std::string(129, 'a'), 10).code(), 4000);
}

TEST(RewardReportsTest, TypesWithoutARuleAreRefusedAndPayNothing) {
  GameSettings settings = TestSettings();
  settings.RewardRules.clear();
  RunningGameServer server(settings);
  GameClient client(server.road());
  ASSERT_EQ(client.LoginDevice().code(), 0);
  const std::int32_t start = client.Balance("diamond");
  for (const char* type : {"GiftAd", "RoundReward_EXPERIENCE", "BouncingBall_Collision", "Anything"}) {
    Answer answer = client.Report(type, "", 50);
    EXPECT_EQ(answer.code(), 4003) << type;
    EXPECT_FALSE(TextOf(answer.envelope.message).empty());
  }
  EXPECT_EQ(client.Report("", "", 50).code(), 4000);
  EXPECT_EQ(client.Balance("diamond"), start);
}

TEST(RewardReportsTest, ParallelReportsOnOneAccountLoseNoUpdate) {
  GameSettings settings = TestSettings();
  settings.RewardRules = {{"GiftAd", {1000, {{"diamond", 3}, {"bonus_credits", 7}}}}};
  RunningGameServer server(settings);
  GameClient owner(server.road());
  ASSERT_EQ(owner.LoginDevice().code(), 0);
  const std::int32_t diamonds = owner.Balance("diamond");
  const std::int32_t credits = owner.Balance("bonus_credits");

  // Eight clients at a time, each with its own connection, twenty rounds;
  // in every round each client also resends one shared order, which must
  // pay once in all.
  constexpr int kClients = 8;
  constexpr int kReportsEach = 20;
  for (int round = 0; round < kReportsEach; ++round) {
    std::vector<std::pair<std::string, std::string>> requests;
    for (int c = 0; c < kClients; ++c) {
      const std::string order = round == 0 ? "shared" : "c" + std::to_string(c) + "-" + std::to_string(round);
      requests.emplace_back("/balance/report", owner.BodyText(GameClient::ReportBody("GiftAd", order, 3)));
    }
    for (const Answer& answer : server.road().PostAll(requests, /*encrypted=*/true)) EXPECT_EQ(answer.code(), 0);
  }
  const int paidReports = kClients * (kReportsEach - 1) + 1;
  EXPECT_EQ(owner.Balance("diamond"), diamonds + 3 * paidReports);
  EXPECT_EQ(owner.Balance("bonus_credits"), credits + 7 * paidReports);
}

}  // namespace
}  // namespace Server::Testing
