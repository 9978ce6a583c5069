// The gifts view's entries: the free-diamonds claim (one figure, the
// server's; resent only after transport failures; one in flight) and the
// rounds locks of the daily and drop-game entries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hall/screen/gift_ad_claim.h"
#include "hall/screen/hall_gifts_panel.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/reward_fly.h"
#include "hall/userdata/user_info.h"
#include "platform/ui/text.h"
#include "tests/hall/screen/hall_panel_fixture.h"

namespace Hall::Testing {
namespace {

// Holds each report's callback until the test calls Answer, so a test can look at the claim while
// it is in flight. Only one callback is kept; a second report would replace the first.
class ScriptedReporter final : public IGiftAdReporter {
 public:
  void Report(const std::string& orderId, int diamonds,
              std::function<void(GiftAdAnswer, const std::string&)> done) override {
    asked.push_back(diamonds);
    orderIds.push_back(orderId);
    pending = std::move(done);
  }
  void SyncBalances() override { ++syncs; }
  // The server's answer to the report in flight, paying `paid` diamonds.
  void Answer(GiftAdAnswer answer, int paid = 0) {
    // The balance rises before the callback runs, as the claim takes the rise as the amount to
    // fly.
    if (answer == GiftAdAnswer::Paid) UserInfo::Instance().DiamondChange(paid);
    // Moved out before it runs, so that a report made from inside the callback can store its own
    // without destroying the function being run.
    auto done = std::move(pending);
    done(answer, "order-1");
  }
  std::vector<int> asked;
  std::vector<std::string> orderIds;
  std::function<void(GiftAdAnswer, const std::string&)> pending;
  int syncs = 0;
};

// Ends each flight at once and keeps only the diamonds, so the claim tests need no frames or
// panels.
class RecordingFly final : public IUserAssetsRewardFly {
 public:
  void SetReward(int, int, int diamond, int, bool, std::function<void()> onEnd) override {
    flown.push_back(diamond);
    if (onEnd) onEnd();
  }
  std::vector<int> flown;
};

class GiftAdClaimTest : public ::testing::Test {
 protected:
  // UserInfo and DataManager are singletons, so the balance of 30 and the day's count of 0 are set
  // for each test and cleared again in TearDown.
  void SetUp() override {
    GiftAdReporter::Install(&reporter);
    RewardFly::Install(&fly);
    UserInfo::Instance().SetUserAssets({{"diamond", 30}});
    DataManager::Instance().SetDailyAdDiamondAdCount(0);
  }
  void TearDown() override {
    GiftAdReporter::Install(nullptr);
    RewardFly::Install(nullptr);
    UserInfo::Instance().SetUserAssets({});
    DataManager::Instance().SetDailyAdDiamondAdCount(0);
    ClientFramework::UniEvent::Shutdown();
  }
  ScriptedReporter reporter;
  RecordingFly fly;
  // The first wait drawn is zero (a multiple of its 500 001 possible
  // values): the resend is due at once.
  GiftAdClaim claim{Platform::Backoff([] { return std::uint64_t{500'001} * 1'000'000'000'000ULL; })};
};

TEST_F(GiftAdClaimTest, TheFlightIsWhatTheServerCredited) {
  ASSERT_TRUE(claim.CollectDiamond());
  // The claim asks for its fixed amount, but the server pays 10 here and the balance goes from 30
  // to 40. The flight shows 10, the difference, and not the amount asked for.
  EXPECT_EQ(reporter.asked, std::vector<int>{GiftAdClaim::fixexCollectingDiamondAmount});
  reporter.Answer(GiftAdAnswer::Paid, 10);  // a server set to pay 10
  EXPECT_EQ(fly.flown, std::vector<int>{10});
  EXPECT_EQ(DataManager::Instance().DailyAdDiamondAdCount(), 1);
  EXPECT_FALSE(claim.InFlight());
}

TEST_F(GiftAdClaimTest, NothingDueFliesNothingAndEndsTheFreeClaim) {
  ASSERT_TRUE(claim.CollectDiamond());
  reporter.Answer(GiftAdAnswer::Paid, 0);
  // A paid answer of 0 leaves the balance at 30, so there is nothing to fly. The day's count still
  // goes up, since the server has settled the claim.
  EXPECT_TRUE(fly.flown.empty());
  EXPECT_EQ(DataManager::Instance().DailyAdDiamondAdCount(), 1);
}

TEST_F(GiftAdClaimTest, OnlyTransportFailuresAreResentAndOneClaimIsInFlight) {
  ASSERT_TRUE(claim.CollectDiamond());
  EXPECT_FALSE(claim.CollectDiamond()) << "one claim in flight";
  reporter.Answer(GiftAdAnswer::TransportFailure);
  EXPECT_EQ(reporter.asked.size(), 1u) << "the resend waits for its back-off";
  // The resend happens in Tick and not in the answer. The wait drawn is zero, so the first Tick
  // sends it; with a longer wait this step would need time to pass.
  claim.Tick();
  ASSERT_EQ(reporter.asked.size(), 2u);
  EXPECT_EQ(reporter.orderIds[1], "order-1") << "the resend carries the same order id";
  // The claim is waiting for an answer again, so a Tick must not send a third report, however
  // short the back-off.
  claim.Tick();
  EXPECT_EQ(reporter.asked.size(), 2u) << "no resend while the answer is awaited";

  reporter.Answer(GiftAdAnswer::Refused);
  claim.Tick();
  EXPECT_EQ(reporter.asked.size(), 2u) << "a result code ends the claim";
  EXPECT_EQ(reporter.syncs, 1) << "and the balances are fetched again";
  EXPECT_TRUE(fly.flown.empty());
  // Neither the failed nor the refused answer uses up the day's count, so the user can still
  // claim.
  EXPECT_EQ(DataManager::Instance().DailyAdDiamondAdCount(), 0);
  EXPECT_TRUE(claim.CollectDiamond()) << "a new claim may start";
}

TEST_F(HallPanelTest, TheDailyAndDropGameEntriesUnlockAfterTheirRounds) {
  GameZone::fennicGameConfig.triggerCheckIn = 3;
  GameZone::fennicGameConfig.dropGameOn = 5;
  DataManager::Instance().SetTotalGamesCount(0);
  StartHall();
  // Set again after the start, so that the limits are 3 and 5 when the panel reads them, whatever
  // starting the hall left there.
  GameZone::fennicGameConfig.triggerCheckIn = 3;
  GameZone::fennicGameConfig.dropGameOn = 5;
  hall = manager->ShowUI<HallPanel>(ClientFramework::UIType::UIHall);
  ASSERT_NE(hall, nullptr);
  hall->GameStart(EGameStartType::Login);
  // The entries are reached by their path inside the hall panel, so renaming a node in the layout
  // breaks these lookups.
  const std::string content = "Middle/Views/UIHallGifts/View/Viewport/Content/";
  EXPECT_TRUE(Child(content + "DropGame/Mask").activeSelf());
  // The number in the title comes from dropGameOn, and the one in the daily entry's title from
  // triggerCheckIn. Different values make a mix-up of the two visible.
  EXPECT_EQ(Child(content + "DropGame/Mask/Title").GetComponent<Platform::Text>()->text(), "Unlock after 5 games");
  EXPECT_FALSE(Child(content + "DropGame/PlayBtn").activeSelf());
  EXPECT_EQ(Child(content + "Daily/DailyGift/Mask/Title").GetComponent<Platform::Text>()->text(),
            "Unlock after 3 games");
  EXPECT_EQ(Child(content + "Daily/WatchVideo/Reward/Diamond/Title").GetComponent<Platform::Text>()->text(), "30");

  // Six rounds are past both limits, 3 and 5. The count is stored before the event is raised, so a
  // listener finds 6 both in DataManager and in the argument.
  DataManager::Instance().SetTotalGamesCount(6);
  ClientFramework::UniEvent::Run<int>(ClientFramework::GameEventType::GameOverContinueWithRound, 6);
  EXPECT_FALSE(Child(content + "DropGame/Mask").activeSelf());
  EXPECT_TRUE(Child(content + "DropGame/PlayBtn").activeSelf());
  EXPECT_FALSE(Child(content + "Daily/DailyGift/Mask").activeSelf());
  EXPECT_TRUE(Child(content + "Daily/DailyGift/TimeDown").activeSelf());
  // The text is passed ready-made and shown unchanged, so the test needs no clock.
  ClientFramework::UniEvent::Run<std::string>(ClientFramework::GameEventType::SecondDownOfDay, std::string("05:04:03"));
  EXPECT_EQ(Child(content + "Daily/DailyGift/TimeDown/Title").GetComponent<Platform::Text>()->text(), "05:04:03");
  // The count lives in a singleton and would otherwise leave the entries unlocked for later tests.
  DataManager::Instance().SetTotalGamesCount(0);
}

}  // namespace
}  // namespace Hall::Testing
