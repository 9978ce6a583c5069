#include "framework/boot/ui_patching_panel.h"

#include <gtest/gtest.h>

#include "framework/boot/splash_image_scaler.h"
#include "framework/event_ids_patch.h"
#include "framework/settings/app_configs.h"
#include "framework/settings/client_framework_config.h"
#include "framework/uni_event.h"
#include "platform/core/log.h"
#include "platform/ui/behaviour_registry.h"
#include "tests/framework/ui/panel_fixture.h"

namespace ClientFramework::Testing {
namespace {

// Stands in for the hall's boot behaviour, which the framework never links.
class FakeGameEntry final : public Platform::Behaviour {
 public:
  void Awake() override { ++awakened; }
  // Static, so it outlives the behaviour and the test; SetUp puts it back to 0.
  static inline int awakened = 0;
};

class PatchingPanelTest : public PanelTest {
 protected:
  // The base SetUp has to come before the lines that use the engine and the content loader, since
  // UIRoot is looked up in the scene it prepares.
  void SetUp() override {
    AppSettings settings;
    settings.More = "Ostrel";
    AppConfigs::Set(false, EUrlMode::Local, settings, {});
    PanelTest::SetUp();
    SplashImageScaler::Reset();
    SplashImageScaler::RegisterRoot(*engine->scene().Find("UIRoot"));
    // The name must match the one the panel's layout refers to, because the component is created
    // from that text and not from the C++ type.
    Platform::RegisterBehaviourType<FakeGameEntry>("GameEntry");
    FakeGameEntry::awakened = 0;
    contentLoader->AddPackage(ClientFrameworkConfig::Package_Pre(), SourceDir() + "/content/packages/PrePackage");
  }
  // The scene goes first, while the event system is still up, then the static state. IsIPad would
  // otherwise stay true after the tablet test and move the layout in later ones.
  void TearDown() override {
    PanelTest::TearDown();
    UniEvent::Shutdown();
    SplashImageScaler::Reset();
    UIManager::IsIPad = false;
  }
  // EXPECT records a failure but does not stop the test, so a null panel is still returned to the
  // caller.
  UIPatchingPanel* Show() {
    auto* panel = manager->ShowUI<UIPatchingPanel>(UIType::UIPatching);
    EXPECT_NE(panel, nullptr);
    return panel;
  }
};

TEST_F(PatchingPanelTest, FollowsThePatchingEvents) {
  UIPatchingPanel* panel = Show();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsInLayer(UILayer::PopLayer));
  EXPECT_EQ(panel->TipsText(), "Initializing the game world !");
  EXPECT_FALSE(panel->GetChildGo("MessgeBox")->activeSelf());

  UniEvent::Run<std::string>(PatchEventType::UpdatePatchingTitle, "Load Code Package, Code 2");
  // The panel rewrites the title before showing it: both occurrences of "Code" become "Audio", and
  // the rest, including the 2, is kept.
  EXPECT_EQ(panel->TitleText(), "Load Audio Package, Audio 2");
  UniEvent::Run<std::string, float>(PatchEventType::UpdatePatchingProgress, "1.5MB/3.0MB", 0.5f);
  EXPECT_EQ(panel->TipsText(), "1.5MB/3.0MB");
  EXPECT_FLOAT_EQ(panel->FillAmount(), 0.5f);
  UniEvent::Run<bool>(PatchEventType::PatchingProgressVisible, false);
  EXPECT_FALSE(panel->ProgressVisible());
  UniEvent::Run<bool>(PatchEventType::PatchingProgressVisible, true);
  EXPECT_TRUE(panel->ProgressVisible());

  // Gone: it no longer listens.
  manager->Destory(UIType::UIPatching);
  UniEvent::Run<std::string>(PatchEventType::UpdatePatchingTitle, "late");
  // Raising the event after the panel is destroyed must reach no one; a count of 0 shows that its
  // listener was removed and not just ignored.
  EXPECT_EQ(UniEvent::ListenerCount(PatchEventType::UpdatePatchingTitle), 0u);
}

TEST_F(PatchingPanelTest, TheLatestVersionsBringTheGameEntryInByTypeName) {
  UIPatchingPanel* panel = Show();
  // This event makes the panel load the GameEntry object. A count of one below shows that its
  // behaviour was created and woken once.
  UniEvent::Run<>(PatchEventType::LastestVersionInfo);
  EXPECT_EQ(panel->TipsText(), "Lastest version start comparing");
  Platform::SceneObject* entry = engine->scene().Find("GameEntry");
  ASSERT_NE(entry, nullptr);
  EXPECT_NE(entry->GetComponent<FakeGameEntry>(), nullptr);
  EXPECT_EQ(FakeGameEntry::awakened, 1);
}

TEST_F(PatchingPanelTest, AMissingGameEntryIsLoggedAndNothingIsMade) {
  auto empty = std::make_shared<ContentFolderLayoutLoader>(assets);
  // Rooting the package at the ui subfolder leaves GameEntry out of reach while the panel's own
  // layout is still found. The loader has to be replaced before Show.
  empty->AddPackage(ClientFrameworkConfig::Package_Pre(), SourceDir() + "/content/packages/PrePackage/ui");
  manager->SetLayoutLoader(empty);
  Show();
  // Capture starts after the panel is up, so only messages from the event are searched.
  Platform::ScopedLogCapture log;
  UniEvent::Run<>(PatchEventType::LastestVersionInfo);
  EXPECT_TRUE(log.Contains("Can not load game entry : [GameEntry]")) << log.Joined();
  EXPECT_EQ(engine->scene().Find("GameEntry"), nullptr);
}

TEST_F(PatchingPanelTest, MessagesUseTheBoxTemplate) {
  UIPatchingPanel* panel = Show();
  int retries = 0;
  MessageBox* box = panel->ShowMessageBox("Failed to load, please try again!", [&] { ++retries; }, false);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->ActiveSelf());
  // The tap is only queued here; the next frame delivers it, which runs the callback once and
  // closes the box.
  engine->input().PushTap(CentreOf(*box->Object()->Find("Content/Btn_OK")));
  Frames(1);
  EXPECT_EQ(retries, 1);
  EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(PatchingPanelTest, OnATabletTheLogoAndBarMoveAndTheSplashStillFills) {
  // The fixture has already started a screen of the usual size, so it is stopped and started again
  // as a tablet. The package and the splash root belonged to the old one and are registered again.
  Stop();
  Start({1536.0f, 2048.0f});  // a 3:4 tablet: the root is wider than 0.6 of its height
  contentLoader->AddPackage(ClientFrameworkConfig::Package_Pre(), SourceDir() + "/content/packages/PrePackage");
  SplashImageScaler::RegisterRoot(*engine->scene().Find("UIRoot"));
  ASSERT_TRUE(UIManager::IsIPad);
  UIPatchingPanel* panel = Show();
  EXPECT_EQ(panel->GetChild("Logo")->anchoredPosition(), Platform::Vector2(0.0f, 540.0f));
  EXPECT_EQ(panel->GetChild("Progress")->anchoredPosition(), Platform::Vector2(0.0f, -660.0f));
  const Platform::Vector2 root = engine->scene().Find("UIRoot")->transform().size();
  const Platform::Vector2 splash = panel->GetChild("SplashImage")->sizeDelta();
  // The splash must cover the root in both directions while staying half as wide as it is high. On
  // a 3:4 root the width decides: 1536 by 2048 would need 1536 by 3072.
  EXPECT_GE(splash.x, root.x);
  EXPECT_GE(splash.y, root.y);
  EXPECT_FLOAT_EQ(splash.x / splash.y, 0.5f);  // the splash's own shape, cropped
}

// The splash is twice as high as wide, so its width is the larger of the root's width and half its
// height. For 1242 by 2208, half the height is 1104, so 1242 wins and the splash is 2484 high, 276
// more than the root. For 900 by 2400, 1200 wins and 300 of the width overflows. A 1:2 root fits
// exactly.
TEST(SplashImageScalerTest, FillsTheRootAndCropsTheOverflow) {
  struct Case {
    Platform::Vector2 root, size;
  };
  const Case cases[] = {
      {{1024, 2048}, {1024, 2048}},
      {{1242, 2208}, {1242, 2484}},   // phone: width decides
      {{2208, 2208}, {2208, 4416}},   // square: width decides
      {{900, 2400}, {1200, 2400}},    // tall: height decides
  };
  for (const Case& c : cases) EXPECT_EQ(SplashImageScaler::FillSize(c.root), c.size) << c.root.x << "x" << c.root.y;
}

}  // namespace
}  // namespace ClientFramework::Testing
