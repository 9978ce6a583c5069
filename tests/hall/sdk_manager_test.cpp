/*
 * Checks the order in which SDKManager builds and starts its social, ad and analytics wrappers,
 * and how later events reach them. Fakes write their calls into one shared journal, so the order
 * across wrappers compares as a single list. The fakes must be installed before StartInit, which
 * is what runs the factories. The manager is used through static calls, so the fixture resets it
 * around each test. The last test installs no fakes and exercises the default wrappers.
 */
#include "hall/analytics/sdk_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/event_ids_game.h"
#include "framework/settings/client_framework_config.h"
#include "framework/uni_event.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

using ClientFramework::GameEventType;
using ClientFramework::UniEvent;

// Every call any wrapper gets, in order.
using Journal = std::vector<std::string>;

class FakeSocial final : public ISocialSDK {
 public:
  // Creation and Init are recorded separately, so a test can tell starting each wrapper in turn
  // from creating all three first.
  FakeSocial(Journal& journal, bool fails) : _journal(journal), _fails(fails) { _journal.push_back("social created"); }
  Platform::Status Init() override {
    _journal.push_back("social init");
    return _fails ? Platform::Status::Fail("no app id") : Platform::Status::Ok();
  }
  bool IsInitialized() const override { return !_fails; }
  void LogAppEvent(const std::string&, const std::string&) override {}
  void LogRevenue(double, const std::string&) override {}
  void OnApplicationPause(bool paused) override { _journal.push_back(paused ? "social pause" : "social resume"); }

 private:
  // Points into the fixture, so a wrapper must not be called once the fixture is gone.
  Journal& _journal;
  bool _fails;
};

class FakeAd final : public IBaseAdSDK {
 public:
  explicit FakeAd(Journal& journal) : _journal(journal) { _journal.push_back("ad created"); }
  bool IsRewardVideoAdReady() override { return false; }
  void ShowRewardVideoAd(std::function<void(bool)>) override {}
  void LoadRewardVideoAd() override {}
  bool IsInterstitialAdReady() override { return false; }
  void ShowInterstitialAd(std::function<void()>) override {}
  void LoadInterstitialAd() override {}
  void OnApplicationPause(bool paused) override { _journal.push_back(paused ? "ad pause" : "ad resume"); }
  Platform::Status Init(RevenueCall onRevenue) override {
    _journal.push_back("ad init");
    // Kept in a public field so that a test can report revenue itself once Init has run.
    revenue = std::move(onRevenue);
    return Platform::Status::Ok();
  }
  RevenueCall revenue;

 private:
  Journal& _journal;
};

class FakeAnalytics final : public IAnalyticsSDK {
 public:
  explicit FakeAnalytics(Journal& journal) : _journal(journal) { _journal.push_back("analytics created"); }
  Platform::Status Init() override {
    _journal.push_back("analytics init");
    return Platform::Status::Ok();
  }
  InitStatus Status() const override { return InitStatus::Init_Success; }
  void LogEvent(const std::string&, const std::string&) override {}
  void LogRevenue(const std::string& eventType, double revenue) override {
    // std::to_string writes six decimals, so 0.5 is recorded as 0.500000.
    _journal.push_back("analytics revenue " + eventType + " " + std::to_string(revenue));
  }

 private:
  Journal& _journal;
};

class SDKManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { SDKManager::Reset(); }
  // Runs while the journal still exists, since the fakes hold a reference to it. Listeners and the
  // log switch are shared by the whole process and would otherwise carry over into the next test.
  void TearDown() override {
    SDKManager::Reset();
    UniEvent::Shutdown();
    Platform::Log::SetSwitch(ClientFramework::ClientFrameworkConfig::DEBUG_SDK, false);
  }
  void UseFakes(bool socialFails = false) {
    SDKManager::SetFactories({[this, socialFails] { return std::make_unique<FakeSocial>(journal, socialFails); },
                              [this] {
                                auto ad = std::make_unique<FakeAd>(journal);
                                // Taken before ownership leaves with the return. It is null until
                                // StartInit runs this factory, and valid only while the manager
                                // keeps the wrapper.
                                fakeAd = ad.get();
                                return ad;
                              },
                              [this] { return std::make_unique<FakeAnalytics>(journal); }});
  }
  Journal journal;
  FakeAd* fakeAd = nullptr;
};

TEST_F(SDKManagerTest, StartsSocialThenAdsThenAnalyticsEachAtOnce) {
  UseFakes();
  Platform::Log::SetSwitch(ClientFramework::ClientFrameworkConfig::DEBUG_SDK, true);
  Platform::ScopedLogCapture log;
  SDKManager::StartInit();
  // Each wrapper finishes Init before the next one is created.
  EXPECT_EQ(journal, (Journal{"social created", "social init", "ad created", "ad init", "analytics created",
                              "analytics init"}));
  EXPECT_TRUE(SDKManager::SDKStartInit());
  EXPECT_TRUE(log.Contains("Init SDK Over!!!!!!!!!!!!!!!!"));

  // The ad wrapper's revenue goes to the analytics log.
  journal.clear();
  // Calls what the manager handed to the ad wrapper's Init; the journal was cleared, so the one
  // entry that follows must come from this call.
  fakeAd->revenue("ad_revenue", 0.5);
  EXPECT_EQ(journal, (Journal{"analytics revenue ad_revenue 0.500000"}));

  // A second start is refused.
  journal.clear();
  // Running the factories again would add "created" entries, so an empty journal shows that
  // nothing was rebuilt.
  SDKManager::StartInit();
  EXPECT_TRUE(journal.empty());
}

TEST_F(SDKManagerTest, PauseAndTheSdkResumeStepReachTheAdsThenTheSocialSdk) {
  UseFakes();
  UniEvent::Run<>(GameEventType::OnApplicationPause);  // before the start: nobody listens yet
  SDKManager::StartInit();
  journal.clear();
  UniEvent::Run<>(GameEventType::OnApplicationPause);
  // The focus event carries a step number: 1 must leave the journal alone and 0 brings the resume,
  // so just one resume per wrapper is expected below.
  UniEvent::Run<int>(GameEventType::OnApplicationFocus, 1);  // the web view's step, not the SDKs'
  UniEvent::Run<int>(GameEventType::OnApplicationFocus, 0);
  EXPECT_EQ(journal, (Journal{"ad pause", "social pause", "ad resume", "social resume"}));
}

TEST_F(SDKManagerTest, AWrapperThatFailsToStartIsLoggedAndTheOthersStillStart) {
  UseFakes(/*socialFails=*/true);
  Platform::ScopedLogCapture log;
  SDKManager::StartInit();
  EXPECT_TRUE(log.Contains("【SDK】 Init Error: social SDK: no app id"));
  // The factory did make a social wrapper, but one whose Init fails is not handed out, so callers
  // must check for null. SDKStartInit is still true: it tells that the start ran, not that each
  // wrapper succeeded.
  EXPECT_EQ(SDKManager::Social(), nullptr);
  EXPECT_NE(SDKManager::adSDK(), nullptr);
  EXPECT_NE(SDKManager::Analytics(), nullptr);
  EXPECT_TRUE(SDKManager::SDKStartInit());
}

TEST_F(SDKManagerTest, TheLocalWrappersStartAndAnswerAtOnce) {
  SDKManager::StartInit();
  ASSERT_NE(SDKManager::Social(), nullptr);
  EXPECT_TRUE(SDKManager::Social()->IsInitialized());
  EXPECT_EQ(SDKManager::Analytics()->Status(), InitStatus::Init_Success);
  IBaseAdSDK& ads = *SDKManager::adSDK();
  EXPECT_FALSE(ads.IsRewardVideoAdReady());
  // -1 is neither bool value, so 0 below proves that the callback ran and reported no reward,
  // rather than never running.
  int rewarded = -1;
  ads.ShowRewardVideoAd([&](bool reward) { rewarded = reward; });
  EXPECT_EQ(rewarded, 0);  // answered at once, no reward
  bool closed = false;
  ads.ShowInterstitialAd([&] { closed = true; });
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace Hall
