/*
 * Checks how outside links are turned into game or club targets and when they reach the game. The
 * first tests call the parser directly and look at its result or error text. The fixture tests
 * drive a holder component inside an engine, where links wait in a list until
 * SetCanInvokeCall(true) and then go out one per frame. Each delivery is recorded with its frame
 * number, so order and timing are compared together. The last test runs without a holder.
 */
#include "framework/native/deep_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/native/deep_link_scheme_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"

namespace ClientFramework {
namespace {

TEST(DeepLinkTest, OnlyGameAndClubLinksWithAPositiveIdAreAccepted) {
  struct Accepted {
    const char* url;
    EDeepLinkTarget target;
    std::int32_t id;
  };
  const Accepted accepted[] = {
      {"fennic://game/1", EDeepLinkTarget::Game, 1},
      {"fennic://club/90210", EDeepLinkTarget::Club, 90210},
      {"FENNIC://Game/7", EDeepLinkTarget::Game, 7},
      {"fennic://game/2147483647", EDeepLinkTarget::Game, 2147483647},
  };
  for (const Accepted& c : accepted) {
    auto link = ParseDeepLink(c.url);
    ASSERT_TRUE(link) << c.url << ": " << link.error();
    EXPECT_EQ(link->target, c.target) << c.url;
    EXPECT_EQ(link->id, c.id) << c.url;
  }
  // Most entries spoil a valid link in one place. 2147483648 is one past the largest int32, 007
  // would be a second spelling of 7, and %31 is an escaped "1" that must not be decoded.
  const char* refused[] = {
      "",
      "fennic:",
      "fennic://",
      "fennic:game/1",
      "https://game/1",
      "http://fennic.example/game/1",
      "fennicx://game/1",
      "fennic://game",
      "fennic://game/",
      "fennic://game/0",
      "fennic://game/007",
      "fennic://game/-1",
      "fennic://game/+1",
      "fennic://game/2147483648",
      "fennic://game/1/",
      "fennic://game/1/details",
      "fennic://game/1?x=2",
      "fennic://game/1#top",
      "fennic://game/%31",
      "fennic://game/1 ",
      "fennic://game:80/1",
      "fennic://user@game/1",
      "fennic://profile/1",
      "fennic:///game/1",
      "fennic://game/1\n",
  };
  for (const char* url : refused) EXPECT_FALSE(ParseDeepLink(url)) << url;
  // No built-in integer holds 300 digits, so this must be refused rather than wrapped into range.
  EXPECT_FALSE(ParseDeepLink("fennic://game/" + std::string(300, '1')));
}

TEST(DeepLinkTest, ARefusedLinkIsShownSafelyInItsLogLine) {
  auto link = ParseDeepLink("fennic://game/1\n\"x\xff");
  ASSERT_FALSE(link);
  // The newline, the quote and the byte 0xff come out as \x0a, \x22 and \xff, so a link can
  // neither start a new log line nor close its own quotes.
  EXPECT_EQ(link.error(), "link \"fennic://game/1\\x0a\\x22x\\xff\" refused: "
                          "the id must be a number from 1 to 2147483647 and nothing may follow it");
  // Long links are cut: 200 characters become the first 128 plus three dots.
  EXPECT_EQ(LinkForLog(std::string(200, 'a')), std::string(128, 'a') + "...");
}

class DeepLinkSchemeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    holder = &Platform::SceneObject::Create("DeepLinks").AddComponent<DeepLinkSchemeManager>();
    holder->RegisterDeepLinkActivatedCall([this](const std::string& url) {
      delivered.push_back(url + "@" + std::to_string(Platform::Time::frameCount()));
    });
  }
  void Frames(int count) { engine.RunFrames(count); }

  Platform::Engine engine;
  DeepLinkSchemeManager* holder = nullptr;
  std::vector<std::string> delivered;
};

TEST_F(DeepLinkSchemeManagerTest, LinksBeforeTheReleaseComeAfterItInOrderOnePerFrame) {
  EXPECT_EQ(DeepLinkSchemeManager::Instance(), holder);
  holder->OnDeepLinkActivated("fennic://game/1");
  Frames(2);
  holder->OnDeepLinkActivated("fennic://club/2");
  holder->OnDeepLinkActivated("fennic://game/3");
  Frames(3);
  EXPECT_TRUE(delivered.empty());
  // Read before the release, because the first kept link goes out inside SetCanInvokeCall itself,
  // at offset 0.
  const auto released = Platform::Time::frameCount();
  holder->SetCanInvokeCall(true);
  // A link that arrives while the kept ones go out queues behind them.
  holder->OnDeepLinkActivated("fennic://game/4");
  Frames(5);
  const auto at = [released](const char* url, std::int64_t frame) { return url + ("@" + std::to_string(released + frame)); };
  EXPECT_EQ(delivered, (std::vector<std::string>{at("fennic://game/1", 0), at("fennic://club/2", 1),
                                                  at("fennic://game/3", 2), at("fennic://game/4", 3)}));
  // The replay must end with its flag cleared and its list empty, or the next link would be queued
  // instead of delivered directly.
  EXPECT_FALSE(holder->isNotInvokeUrlRuning);
  EXPECT_TRUE(holder->notInvokeAbsoluteURL.empty());
  // Once released and idle, a link goes to the handler at once.
  holder->OnDeepLinkActivated("fennic://club/5");
  EXPECT_EQ(delivered.back(), "fennic://club/5@" + std::to_string(Platform::Time::frameCount()));
}

TEST_F(DeepLinkSchemeManagerTest, HoldingAgainMidReplayKeepsTheRest) {
  for (const char* url : {"fennic://game/1", "fennic://game/2", "fennic://game/3"}) holder->OnDeepLinkActivated(url);
  holder->SetCanInvokeCall(true);
  // The first link has already gone out during the call above. Holding again must stop the two
  // that would have followed on later frames.
  holder->SetCanInvokeCall(false);
  Frames(3);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(holder->notInvokeAbsoluteURL, (std::vector<std::string>{"fennic://game/2", "fennic://game/3"}));
  // A second release resumes where the replay stopped, so game/1 is not delivered again and the
  // total is three.
  holder->SetCanInvokeCall(true);
  Frames(3);
  EXPECT_EQ(delivered.size(), 3u);
}

TEST_F(DeepLinkSchemeManagerTest, OutsideLinksAreCheckedBeforeTheyAreHeld) {
  Platform::ScopedLogCapture log;
  // The holder has not been released here, so an accepted link lands in its list and not in the
  // handler.
  EXPECT_TRUE(DeepLinkSchemeManager::OpenOutsideLink("fennic://game/1"));
  EXPECT_FALSE(DeepLinkSchemeManager::OpenOutsideLink("fennic://shop/1"));
  EXPECT_FALSE(DeepLinkSchemeManager::OpenOutsideLink("javascript:alert(1)"));
  EXPECT_EQ(holder->notInvokeAbsoluteURL, (std::vector<std::string>{"fennic://game/1"}));
  EXPECT_TRUE(log.Contains("\"fennic://shop/1\" refused")) << log.Joined();
  EXPECT_TRUE(log.Contains("holding fennic://game/1")) << log.Joined();
}

TEST(DeepLinkWithoutHolderTest, AnOutsideLinkBeforeTheHolderIsLogged) {
  Platform::ScopedLogCapture log;
  // The link itself is well formed, so the false result comes from the absent holder alone.
  EXPECT_FALSE(DeepLinkSchemeManager::OpenOutsideLink("fennic://club/3"));
  EXPECT_TRUE(log.Contains("no link holder")) << log.Joined();
}

}  // namespace
}  // namespace ClientFramework
