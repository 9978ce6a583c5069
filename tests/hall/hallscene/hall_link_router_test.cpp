// The hall's links: held until the hall is entered, routed by form, and
// anything else refused with a log line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hall/hallscene/hall_link_router.h"
#include "hall/hallscene/hall_services.h"
#include "platform/core/log.h"

namespace Hall {
namespace {

class RecordingTargets final : public IHallLinkTargets {
 public:
  void ShowGameDetails(std::int32_t gameId) override { opened.push_back("game " + std::to_string(gameId)); }
  void ShowClub(std::int32_t clubId) override { opened.push_back("club " + std::to_string(clubId)); }
  std::vector<std::string> opened;
};

class HallLinkRouterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HallLinkTargets::Install(&targets);
    router.HallLeft();
  }
  void TearDown() override {
    HallLinkTargets::Install(nullptr);
    router.HallEntered();
    router.HallLeft();
  }
  RecordingTargets targets;
  HallLinkRouter& router = HallLinkRouter::Instance();
};

TEST_F(HallLinkRouterTest, LinksWaitForTheHallThenOpenInArrivalOrder) {
  router.OnLink("fennic://club/3");
  router.OnLink("fennic://game/7");
  EXPECT_TRUE(targets.opened.empty());
  EXPECT_EQ(router.WaitingCount(), 2u);
  router.HallEntered();
  EXPECT_EQ(targets.opened, (std::vector<std::string>{"club 3", "game 7"}));
  EXPECT_EQ(router.WaitingCount(), 0u);
  // In the hall a link opens at once; signed out it waits again.
  router.OnLink("FENNIC://GAME/12");
  EXPECT_EQ(targets.opened.back(), "game 12");
  router.HallLeft();
  router.OnLink("fennic://game/13");
  EXPECT_EQ(targets.opened.size(), 3u);
}

TEST_F(HallLinkRouterTest, OtherLinksAreOneLogLineAndOpenNothing) {
  router.HallEntered();
  for (const char* url : {"http://example.org/game/1", "fennic://game/0", "fennic://game/01", "fennic://shop/2",
                          "fennic://game/5?x=1", "fennic://club/", "fennic://game/-4"}) {
    SCOPED_TRACE(url);
    Platform::ScopedLogCapture log;
    router.OnLink(url);
    EXPECT_TRUE(targets.opened.empty());
    EXPECT_EQ(log.Records().size(), 1u) << log.Joined();
  }
}

}  // namespace
}  // namespace Hall
