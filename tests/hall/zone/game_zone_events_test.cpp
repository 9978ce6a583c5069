// The analytics events the zone logs: one per game for the first five
// games, and the tutorial's end, which the social SDK hears of once it is up.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hall/analytics/analytics_sdk.h"
#include "hall/analytics/sdk_manager.h"
#include "hall/analytics/social_sdk.h"
#include "hall/zone/game_zone.h"
#include "platform/core/engine.h"

namespace Hall {
namespace {

// Keeps only the names of the events, in order; their payloads and the revenue calls are dropped.
// It reports itself ready from the start.
class RecordingAnalytics final : public IAnalyticsSDK {
 public:
  explicit RecordingAnalytics(std::vector<std::string>& events) : _events(events) {}
  Platform::Status Init() override { return Platform::Status::Ok(); }
  InitStatus Status() const override { return InitStatus::Init_Success; }
  void LogEvent(const std::string& eventType, const std::string&) override { _events.push_back(eventType); }
  void LogRevenue(const std::string&, double) override {}

 private:
  // Belongs to the test and must outlive this object, which the SDK manager owns.
  std::vector<std::string>& _events;
};

class GameZoneEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDKManager::Reset();
    SDKManager::Factories factories = SDKManager::LocalFactories();
    factories.analytics = [this] { return std::make_unique<RecordingAnalytics>(events); };
    // The factories must be in place before StartInit, which builds the SDKs from them. Only
    // analytics is replaced; the rest stay local.
    SDKManager::SetFactories(std::move(factories));
    SDKManager::StartInit();
  }
  // Runs while the events list still exists, as the factory and the double both refer to it.
  void TearDown() override { SDKManager::Reset(); }

  std::vector<std::string> events;
};

TEST_F(GameZoneEventsTest, TheFirstFiveGamesEachLogTheirEvent) {
  const struct {
    int games;
    const char* event;  // null: nothing logged
  } cases[] = {{0, nullptr},         {1, "FirstGame"}, {2, "SecondGame"}, {3, "ThirdGame"},
               {4, "ForthGame"},     {5, "FiftyGame"}, {6, nullptr},      {-1, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.games);
    events.clear();
    // The result tells whether an event was logged, so 0, 6 and -1 must return false and leave the
    // list empty.
    EXPECT_EQ(GameZone::LogGameCountEvent(c.games), c.event != nullptr);
    if (c.event != nullptr) {
      EXPECT_EQ(events, std::vector<std::string>{c.event});
    } else {
      EXPECT_TRUE(events.empty());
    }
  }
}

// A social SDK that comes up only when the test says so.
class LateSocial final : public ISocialSDK {
 public:
  LateSocial(const bool& ready, std::vector<std::string>& events) : _ready(ready), _events(events) {}
  Platform::Status Init() override { return Platform::Status::Ok(); }
  bool IsInitialized() const override { return _ready; }
  void LogAppEvent(const std::string& eventType, const std::string&) override { _events.push_back(eventType); }
  void LogRevenue(double, const std::string&) override {}
  void OnApplicationPause(bool) override {}

 private:
  // A reference, not a copy, so the SDK sees the moment the test sets its flag.
  const bool& _ready;
  std::vector<std::string>& _events;
};

TEST_F(GameZoneEventsTest, TheTutorialsEndReachesTheSocialSdkOnceItIsUp) {
  Platform::Engine engine;
  bool ready = false;
  std::vector<std::string> social;
  // SetUp has already started the SDKs with its own factories, so they are dropped before the new
  // set is started.
  SDKManager::Reset();
  SDKManager::Factories factories = SDKManager::LocalFactories();
  factories.analytics = [this] { return std::make_unique<RecordingAnalytics>(events); };
  factories.social = [&] { return std::make_unique<LateSocial>(ready, social); };
  SDKManager::SetFactories(std::move(factories));
  SDKManager::StartInit();

  GameZone::UserTutorialCompleted();
  // Analytics hears of it at once, without a frame; only the social SDK's event waits.
  EXPECT_EQ(events, std::vector<std::string>{"TutorialCompleted"});
  engine.RunFrames(3);
  EXPECT_TRUE(social.empty());
  ready = true;
  // The wait checks again on each frame, so one frame after the flag turns true is enough.
  engine.RunFrames(1);
  EXPECT_EQ(social, std::vector<std::string>{"CompleteRegistration"});
  engine.RunFrames(5);
  // Five more frames add nothing: the wait ends once the event is sent.
  EXPECT_EQ(social.size(), 1u);
  // The social SDK refers to locals of this test, which are gone by the time TearDown runs, so the
  // reset has to happen here.
  SDKManager::Reset();
}

}  // namespace
}  // namespace Hall
