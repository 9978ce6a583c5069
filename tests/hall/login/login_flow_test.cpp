// Signing in from the boot to the hall, in the test process against
// fennic-server: the device login of a fresh install, the silent sign-in of
// the next start, the first-time page of a new player and the version
// check of the start-up payload.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hall/boot/game_entry.h"
#include "hall/login/app_version_system.h"
#include "hall/login/first_page_opener.h"
#include "hall/login/fsm_scene_login.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/user_info.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"
#include "tests/hall/boot_fixture.h"

namespace Hall::Testing {
namespace {

// Stands in for the player going on from the first-time page at once.
class PassingFirstPage final : public IFirstPageOpener {
 public:
  void Open(std::function<void()> completed) override {
    ++opened;
    completed();
  }
  int opened = 0;
};

std::size_t Count(const Platform::ScopedLogCapture& log, std::string_view fragment) {
  std::size_t count = 0;
  for (const auto& record : log.Records()) count += record.text.find(fragment) != std::string::npos ? 1 : 0;
  return count;
}

std::size_t HallEntries(const Platform::ScopedLogCapture& log) {
  std::size_t count = 0;
  for (const auto& record : log.Records()) count += record.tag == "Fsm Scene Hall" && record.text == "OnEnter" ? 1 : 0;
  return count;
}

class LoginFlowTest : public BootFixture {
 protected:
  void SetUp() override {
    BootFixture::SetUp();
    StartServer();
    auto settings = ShippedSettings();
    for (const char* key : {"GameServerUrl", "TestServerUrl", "Domain"}) settings[key] = server->BaseUrl() + "/";
    WriteContentFolder(settings);
  }
  void TearDown() override {
    BootFixture::TearDown();
    FirstPageOpener::Install(nullptr);
    AppVersionSystem::SetLocalVersion("");
  }

  static bool InHall() {
    return GameManager::HasInstance() && GameManager::Instance()->Machine().CurrentNode() == "Hall::FsmSceneHall";
  }
  // One start of the client on the same data folder, up to `until`.
  void Run(const std::function<bool()>& until, Platform::ScopedLogCapture& log) {
    Start();
    ASSERT_TRUE(FramesUntil(until)) << log.Joined();
  }
  void Restart() {
    Stop();
    Platform::PlayerPrefs::Close();
  }

  PassingFirstPage firstPage;
};

TEST_F(LoginFlowTest, AFreshInstallSignsInOnceAndStopsAtTheFirstTimePage) {
  Platform::ScopedLogCapture log;
  Run([&] { return log.Contains("the first-time page is due"); }, log);
  Frames(120);
  EXPECT_EQ(Count(log, "[FennicMsg] Login "), 1u) << log.Joined();
  EXPECT_FALSE(InHall());
  EXPECT_TRUE(DataManager::Instance().NoviceGuide());
  EXPECT_GT(UserInfo::Instance().UserId(), 0);
  EXPECT_FALSE(log.Contains("GameBaseData"));  // the payload waits for the page
}

TEST_F(LoginFlowTest, ThePageLeadsToTheHallOnceAndTheNextStartPostsNoLogin) {
  FirstPageOpener::Install(&firstPage);
  int userId = 0;
  {
    Platform::ScopedLogCapture log;
    Run(InHall, log);
    Frames(30);
    EXPECT_EQ(firstPage.opened, 1);
    EXPECT_EQ(Count(log, "[FennicMsg] Login "), 1u) << log.Joined();
    EXPECT_EQ(HallEntries(log), 1u) << log.Joined();
    EXPECT_TRUE(log.Contains("hall for ")) << log.Joined();
    userId = UserInfo::Instance().UserId();
    ASSERT_GT(userId, 0);
  }
  DataManager::Instance().SetNoviceGuide(false);
  bool saved = false;
  DataManager::Instance().SaveData([&](bool ok) { saved = ok; });
  ASSERT_TRUE(FramesUntil([&] { return saved; }));
  Restart();

  Platform::ScopedLogCapture log;
  Run(InHall, log);
  EXPECT_EQ(Count(log, "[FennicMsg] Login "), 0u) << log.Joined();
  EXPECT_EQ(firstPage.opened, 1);  // not new any more
  EXPECT_EQ(UserInfo::Instance().UserId(), userId);
  auto* login = dynamic_cast<const FsmSceneLogin*>(GameManager::Instance()->Machine().TryGetNode("Hall::FsmSceneLogin"));
  ASSERT_NE(login, nullptr);
  EXPECT_TRUE(login->FennicReady());
  EXPECT_EQ(login->ProgressText(), "100%");
}

TEST_F(LoginFlowTest, AnotherAppVersionOnDiskPostsOneLoginForTheSameDevice) {
  FirstPageOpener::Install(&firstPage);
  {
    Platform::ScopedLogCapture log;
    Run(InHall, log);
  }
  const int userId = UserInfo::Instance().UserId();
  Restart();
  Platform::PlayerPrefs::SetString("fennicgameversion", "0.0.1");
  Platform::PlayerPrefs::Save();
  Platform::PlayerPrefs::Close();

  Platform::ScopedLogCapture log;
  Run(InHall, log);
  EXPECT_EQ(Count(log, "[FennicMsg] Login "), 1u) << log.Joined();
  EXPECT_EQ(UserInfo::Instance().UserId(), userId);  // the device's own account again
}

TEST_F(LoginFlowTest, TheVersionCheckHoldsAnOlderAppAtTheTipAndLetsANewerOneOn) {
  FirstPageOpener::Install(&firstPage);
  const struct {
    const char* local;  // the payload's minimum is 1.0.0
    bool entersHall;
  } cases[] = {{"0.9.9", false}, {"2.0.0", true}, {"1.0.0", true}};
  for (const auto& c : cases) {
    AppVersionSystem::SetLocalVersion(c.local);
    Platform::ScopedLogCapture log;
    Start();
    ASSERT_TRUE(FramesUntil([&] { return InHall() || log.Contains(AppVersionSystem::kOutdatedTip); })) << log.Joined();
    Frames(60);
    EXPECT_EQ(InHall(), c.entersHall) << c.local;
    EXPECT_EQ(log.Contains(AppVersionSystem::kOutdatedTip), !c.entersHall) << c.local;
    Restart();
  }
}

}  // namespace
}  // namespace Hall::Testing
