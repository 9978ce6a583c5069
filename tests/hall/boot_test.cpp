// The boot from the launcher's first frame to the login state: against a
// real content server, without one, and when its inputs are broken.

#include <gtest/gtest.h>

#include <fstream>

#include "framework/boot/ui_patching_panel.h"
#include "framework/event_ids_patch.h"
#include "hall/boot/game_entry.h"
#include "hall/sound/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/player_prefs.h"
#include "platform/ui/text.h"
#include "protocol/transport/https_manager.h"
#include "tests/hall/boot_fixture.h"

namespace Hall::Testing {
namespace {

using ClientFramework::EPlayMode;
using ClientFramework::LauncherSettings;
using ClientFramework::PatchHelper;

// Settings for the tests that need no content server. Only the play mode changes, so the packages
// come from whatever folder ShippedFolder points at when the boot reads them.
LauncherSettings Offline() {
  LauncherSettings settings;
  settings.PlayMode = EPlayMode::OfflinePlayMode;
  return settings;
}

using BootTest = BootFixture;

// The server has to run before the settings are filled in, because ServerContentUrl reads the
// address from the running process. The log capture opens before Start so that messages from the
// first frame on are kept for the checks and for the failure text.
TEST_F(BootTest, HostModeAgainstTheContentServerReachesTheLoginStateInOrder) {
  StartServer();
  LauncherSettings settings;
  settings.ContentServer = ServerContentUrl();
  Platform::ScopedLogCapture log;
  Start(settings);
  ASSERT_TRUE(FramesUntil(BootDone)) << log.Joined();

  EXPECT_TRUE(log.Contains("login state entered after ")) << log.Joined();
  EXPECT_TRUE(log.Contains("Entry Package Ready!!!"));
  EXPECT_EQ(PatchHelper::Instance()->PlayMode(), EPlayMode::HostPlayMode);
  EXPECT_EQ(PatchHelper::Instance()->LastestVersion("HallPackage_Ostrel"), "1");
  EXPECT_TRUE(PatchHelper::Instance()->IsPackageLoaded("PrePackage_Ostrel"));
  EXPECT_TRUE(PatchHelper::Instance()->IsPackageLoaded("HallPackage_Ostrel"));
  EXPECT_NE(Platform::Localization::Table(), nullptr);

  // Created one after the other, each on a later frame: also their tick order.
  EXPECT_GE(frames.patcher, 0);
  // Record notes each service once, at the end of the frame in which it first exists. Two services
  // created in one frame would carry equal numbers, so a strict comparison also proves that they
  // came on separate frames.
  EXPECT_LT(frames.patcher, frames.panels);
  // The added one allows the same frame: with the patch run noted on frame 10, panels first seen
  // on frame 10 pass and on frame 11 fail. If the patch run never happened, its -1 makes the bound
  // 0 and the check fails, since panels is already above zero here.
  EXPECT_LT(frames.panels, frames.patchRun + 1);
  EXPECT_LT(frames.panels, frames.pools);
  EXPECT_LT(frames.pools, frames.sdks);
  EXPECT_LT(frames.sdks, frames.gameManager);

  // What the boot object set up on the way.
  EXPECT_NE(engine->scene().Find("GameEntry"), nullptr);
  EXPECT_NE(ClientFramework::RoutineUtils::Instance(), nullptr);
  EXPECT_NE(SoundManager::Instance(), nullptr);
  EXPECT_NE(Protocol::HttpsManager::Instance(), nullptr);
  ASSERT_NE(SDKManager::Social(), nullptr);
  EXPECT_TRUE(SDKManager::Social()->IsInitialized());
  auto* panel = ClientFramework::UIManager::Instance()->GetUI<ClientFramework::UIPatchingPanel>(
      ClientFramework::UIType::UIPatching);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsShowing());  // it stays up as the login progress screen
  EXPECT_EQ(panel->TitleText(), "Load Hall Package");

  // Only Stop fills exitStatus. It starts at -1, so 0 can't be a leftover default.
  Stop();
  EXPECT_EQ(exitStatus, 0);
}

// No play mode is asked for here. The run changes to offline play by itself once no address
// answers, which the mode check below confirms.
TEST_F(BootTest, AnUnreachableContentServerStartsFromTheShippedCopy) {
  Platform::ScopedLogCapture log;
  Start();  // content server and backup address file both on a dead port
  ASSERT_TRUE(FramesUntil(BootDone)) << log.Joined();
  EXPECT_TRUE(log.Contains("no content server answers: starting from the shipped packages"));
  EXPECT_EQ(PatchHelper::Instance()->PlayMode(), EPlayMode::OfflinePlayMode);
  EXPECT_TRUE(PatchHelper::Instance()->IsPackageLoaded("HallPackage_Ostrel"));
  EXPECT_NE(Platform::Localization::Table(), nullptr);
}

TEST_F(BootTest, WithTheNetworkUpFirstThePatchRunWaitsForThePrePackage) {
  // The shipped copy reads in the frame it is asked for, so the pre package
  // is held back: its first attempt finds no shipped copy, and the copy is
  // back only once the network is up (the retry comes after the back-off).
  TestSupport::TempFolder nothingShipped;
  ClientFramework::ShippedFolder::SetPath(nothingShipped.path());
  ClientFramework::BuildinFiles::Reset();
  Start(Offline());
  std::int64_t netFrame = -1, preFrame = -1;
  // FramesUntil calls this condition between frames, before each Step. The shipped folder is
  // therefore swapped back between two frames, and the network branch comes first so that the
  // frame of the network is noted before the pre package can be.
  ASSERT_TRUE(FramesUntil([&] {
    if (netFrame < 0 && scene->launcher().isNetNormal) {
      netFrame = Now();
      ClientFramework::ShippedFolder::SetPath(fs::path(TestSupport::BinaryDir()) / "shipped");
      ClientFramework::BuildinFiles::Reset();
    }
    if (preFrame < 0 && scene->launcher().isPrePackageReady) preFrame = Now();
    return preFrame >= 0 && frames.patchRun >= 0;
  }));
  ASSERT_GE(netFrame, 0);
  // Strictly earlier, so the run really took the order this test is about. If both became ready on
  // one frame, the next check would prove nothing about waiting.
  EXPECT_LT(netFrame, preFrame);
  // With the network already up nothing else is left to wait for, so the patch run begins on the
  // very frame the pre package becomes ready.
  EXPECT_EQ(frames.patchRun, preFrame);
}

TEST_F(BootTest, WithThePrePackageFirstThePatchRunStartsOnTheNextNetworkCheck) {
  // The callback captures this flag by reference, so changing it later changes what the next
  // reachability read returns.
  bool reachable = false;
  ClientFramework::NetState::SetReachability(
      [&] { return reachable ? ClientFramework::NetType::Wifi : ClientFramework::NetType::None; });
  Start(Offline());
  ASSERT_TRUE(FramesUntil([this] { return scene->launcher().isPrePackageReady; }));
  // Three seconds at 60 frames a second, so several of the once-a-second looks pass while the
  // network is down. None of them may start the patch run.
  Frames(180);
  EXPECT_FALSE(scene->launcher().isNetNormal);
  EXPECT_LT(frames.patchRun, 0);

  reachable = true;
  const std::int64_t upAt = Now();
  ASSERT_TRUE(FramesUntil([this] { return frames.patchRun >= 0; }));
  // Reachability is read every fourth frame, and the wait looks once a second.
  EXPECT_GT(frames.patchRun, upAt);
  // The two delays add up: at most 4 frames until reachability is read and at most 60 until the
  // wait looks again. If the network comes up on frame 200, the run must start by frame 264.
  EXPECT_LE(frames.patchRun, upAt + 60 + 4);
  ASSERT_TRUE(FramesUntil(BootDone));
}

TEST_F(BootTest, AFailingPrePackageIsRetriedWithBackOffNotEveryFrame) {
  ClientFramework::ShippedFolder::SetPath(shipped.path());  // an empty shipped copy
  Platform::ScopedLogCapture log;
  Start(Offline());
  Frames(600);  // ten seconds
  int attempts = 0;
  // The comparison yields a bool, which adds 1 for a record with the retry message and 0 for
  // others.
  for (const auto& record : log.Records()) attempts += record.text.find("did not load; trying again in") != std::string::npos;
  EXPECT_GE(attempts, 3);
  // The upper bound is what tells back-off from a retry on every frame, which could log hundreds
  // of messages in these 600 frames.
  EXPECT_LT(attempts, 30);
  // Without the pre package the boot gets no further, so no panel manager exists, yet the failure
  // must not end the run either.
  EXPECT_FALSE(ClientFramework::UIManager::HasInstance());
  EXPECT_FALSE(ClientFramework::AppQuit::Requested());
}

TEST_F(BootTest, BrokenSettingsEndTheRunWithAClearMessage) {
  // Each case damages a good content folder in one way and names a text the log must contain, so
  // the message points at the actual cause.
  struct Case {
    const char* name;
    std::function<void(TestSupport::TempFolder&)> breakIt;
    const char* message;
  };
  const Case cases[] = {
      {"missing", [](TestSupport::TempFolder& folder) { fs::remove(folder / "app/AppSettings.json"); },
       "AppSettings.json"},
      {"not JSON", [](TestSupport::TempFolder& folder) { folder.Write("app/AppSettings.json", "{ \"More\": "); },
       "AppSettings.json"},
      {"no More", [](TestSupport::TempFolder& folder) {
         // ShippedSettings parses the file anew on each call, so erasing the key here leaves the
         // other cases untouched.
         auto settings = ShippedSettings();
         settings.erase("More");
         folder.Write("app/AppSettings.json", settings.dump());
       }, "More"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores good files first, so a case sees its own damage and not that of the case before.
    WriteContentFolder(ShippedSettings());
    c.breakIt(content);
    Platform::ScopedLogCapture log;
    Start(Offline());
    // Ten frames is an upper limit: Frames stops stepping as soon as the engine is asked to quit.
    // Start itself still succeeds with broken settings, and the error appears while the frames
    // run.
    Frames(10);
    EXPECT_TRUE(ClientFramework::AppQuit::Requested());
    EXPECT_TRUE(engine->quitRequested());
    EXPECT_TRUE(log.Contains("cannot start: ")) << log.Joined();
    EXPECT_TRUE(log.Contains(c.message)) << log.Joined();
    EXPECT_FALSE(PatchHelper::HasInstance());
    Stop();
    EXPECT_EQ(exitStatus, ClientFramework::AppQuit::kExitCannotStart);
    // The quit request belongs to the process and not to the engine, so it is cleared here.
    // Otherwise the next case could pass its Requested check on this case's request.
    ClientFramework::AppQuit::Reset();
  }
}

TEST_F(BootTest, AMissingLanguageTableIsLoggedAndTheBootGoesOn) {
  // The hall package is valid but holds no Languages.json, so the package loads and only the table
  // is absent. Passing true for the last argument makes the client use this packed copy as its
  // shipped one.
  Pack({{"PrePackage_Ostrel", PrePackageFiles()}, {"HallPackage_Ostrel", {{"Readme.txt", "no texts here"}}}}, "1",
       served.path(), true);
  Platform::ScopedLogCapture log;
  Start(Offline());
  ASSERT_TRUE(FramesUntil(BootDone)) << log.Joined();
  EXPECT_TRUE(log.Contains("!!!!!!       can not load language : [Languages]"));
  EXPECT_EQ(Platform::Localization::Table(), nullptr);
}

// The message box of the patching panel that is up, or null.
Platform::SceneObject* ShownMessageBox() {
  // Looks only at direct children of the panel's root and takes the first active one that has an
  // OK button. A panel that isn't open leaves root null and the loop is skipped. Callers check
  // that the panel manager exists before calling this.
  auto* panel = ClientFramework::UIManager::Instance()->GetUI<ClientFramework::UIPatchingPanel>(
      ClientFramework::UIType::UIPatching);
  Platform::SceneObject* root = panel != nullptr ? panel->panelGo.Get() : nullptr;
  for (int i = 0; root != nullptr && i < root->childCount(); ++i) {
    Platform::SceneObject& child = root->GetChild(i);
    if (child.activeSelf() && child.Find("Content/Btn_OK") != nullptr) return &child;
  }
  return nullptr;
}

TEST_F(BootTest, AFailedHallPackageShowsAMessageAndOKRetriesOnlyThatPackage) {
  const std::string texts = R"({"languages": ["English"], "terms": {"Hall_Title": {"English": "Hall"}}})";
  Pack({{"PrePackage_Ostrel", PrePackageFiles()}, {"HallPackage_Ostrel", {{"Languages.json", texts}}}}, "2",
       served.path(), true);
  // No good copy of the hall package on the device to fall back to.
  fs::remove_all(shipped / "yoo/HallPackage_Ostrel");
  // The version passed to Pack is part of the published path, so the "2" here must match it.
  const fs::path servedFile = served / "fennic/ostrel/PC/1.0.0/HallPackage_Ostrel/2/Languages.json";
  const std::string good = TestSupport::ReadFile(servedFile);
  std::string broken = good;
  // The flip changes one bit of the last byte: a closing brace, 0x7D, would become 0x5D, a closing
  // square bracket.
  broken.back() ^= 0x20;  // same size, other bytes: only the check tells
  // The unnamed stream is closed at the end of the statement, so the broken bytes are on disk
  // before the server starts.
  std::ofstream(servedFile, std::ios::binary | std::ios::trunc) << broken;
  StartServer(served.path());

  // Both listeners are added before Start, so they also catch events from the first frames. They
  // write into these locals, which therefore have to outlive the run.
  std::map<std::string, int> loaded;
  std::vector<std::string> tips;
  (void)ClientFramework::UniEvent::AddListener<std::string>(
      ClientFramework::PatchEventType::PackageLoaded,
      ClientFramework::Callback<std::string>(this, [&](const std::string& package) { ++loaded[package]; }));
  (void)ClientFramework::UniEvent::AddListener<std::string, float>(
      ClientFramework::PatchEventType::UpdatePatchingProgress,
      ClientFramework::Callback<std::string, float>(this, [&](const std::string& tip, float) { tips.push_back(tip); }));
  LauncherSettings settings;
  settings.ContentServer = ServerContentUrl();
  Platform::ScopedLogCapture log;
  Start(settings);
  ASSERT_TRUE(FramesUntil([] { return ClientFramework::UIManager::HasInstance() && ShownMessageBox() != nullptr; }))
      << log.Joined();
  Platform::SceneObject* box = ShownMessageBox();
  EXPECT_EQ(box->Find("Content/Msg")->GetComponent<Platform::Text>()->text(), "Failed to load, please try again!");
  // The login state does not wait for the hall package to be entered; it waits for it to proceed.
  ASSERT_TRUE(FramesUntil(InLoginState));
  // This is what separates InLoginState from BootDone: the state machine has reached login while
  // the entry package is still not ready.
  EXPECT_FALSE(GameEntry::IsEntryPackageReady());

  // The good bytes go back before any further frame runs, so the retry that the tap sets off
  // downloads a file that passes the check.
  std::ofstream(servedFile, std::ios::binary | std::ios::trunc) << good;
  engine->input().PushTap(box->Find("Content/Btn_OK")->transform().ScreenRect().center());
  ASSERT_TRUE(FramesUntil(BootDone)) << log.Joined();
  EXPECT_EQ(ShownMessageBox(), nullptr);
  // One each: the retry did not load the pre package again, and the failed attempt at the hall
  // package raised no loaded event.
  EXPECT_EQ(loaded["PrePackage_Ostrel"], 1);
  EXPECT_EQ(loaded["HallPackage_Ostrel"], 1);
  ASSERT_NE(Platform::Localization::Table(), nullptr);
  EXPECT_TRUE(Platform::Localization::Table()->HasTerm("Hall_Title"));
  // The download's tip reads in megabytes.
  EXPECT_NE(std::find_if(tips.begin(), tips.end(), [](const std::string& tip) { return tip.find("MB/") != std::string::npos; }),
            tips.end());
  EXPECT_EQ(tips.front(), "Start patch assets...");
  Stop();  // before the counters above go
}

TEST_F(BootTest, TheSceneStatesFollowTheHallWideEvents) {
  Start(Offline());
  ASSERT_TRUE(FramesUntil(BootDone));
  using ClientFramework::GameEventType;
  const auto current = [] { return GameManager::Instance()->Machine().CurrentNode(); };
  const struct {
    GameEventType event;
    const char* state;
  } steps[] = {
      {GameEventType::LoginIn, "Hall::FsmSceneHall"},
      {GameEventType::GoGame, "Hall::FsmSceneOstrelGame"},
      {GameEventType::BackHallFromGame, "Hall::FsmSceneHall"},
      {GameEventType::GoBouncingBallGame, "Hall::FsmSceneBouncingBallGame"},
      {GameEventType::BackHallFromGame, "Hall::FsmSceneHall"},
      {GameEventType::LoginOff, "Hall::FsmSceneLogin"},
  };
  for (const auto& step : steps) {
    // No frame is stepped between the event and the check, so the state has to change inside the
    // Run call. Each step starts from the state the one before it left, so the order of the table
    // matters.
    ClientFramework::UniEvent::Run<>(step.event);
    EXPECT_EQ(current(), step.state);
  }
  // On a tablet a game fits the canvas to the portrait hall's height.
  ClientFramework::UIManager::IsIPad = true;
  // The table ended in the login state, so this enters the game state afresh, with the tablet flag
  // already set. The fixture clears the flag again in TearDown.
  ClientFramework::UniEvent::Run<>(GameEventType::GoGame);
  EXPECT_EQ(ClientFramework::UIManager::Instance()->RootCanvasScaler->matchWidthOrHeight(), 1.0f);
}

TEST_F(BootTest, QuittingEndsTheLoopFlushesPreferencesAndExitsZero) {
  Start(Offline());
  ASSERT_TRUE(FramesUntil(BootDone));
  // Stores 0 while the read at the end gives 1 as its default, so a value that never reached the
  // file would show up as 1.
  Platform::PlayerPrefs::SetInt("gamemusic", 0);
  ClientFramework::AppQuit::Quit();
  engine->Run();  // returns after the current frame
  EXPECT_TRUE(engine->quitRequested());
  Stop();
  EXPECT_EQ(exitStatus, 0);
  EXPECT_FALSE(GameManager::HasInstance());
  EXPECT_FALSE(PatchHelper::HasInstance());
  EXPECT_EQ(Platform::PlayerPrefs::GetInt("gamemusic", 1), 0);  // reopened from the file
  // The read above opened the preferences again after the shutdown. TearDown's own Stop returns at
  // once because the engine is gone, so they are closed here.
  Platform::PlayerPrefs::Close();
}

}  // namespace
}  // namespace Hall::Testing
