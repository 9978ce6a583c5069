// The reward and settings panels as the hall shows them: made by the panel
// manager from the hall package's layouts, the flight's items moving and
// the panels closing, the level-up dialog showing its reward, and the
// settings dialog's rows showing the switches.

#include <gtest/gtest.h>

#include "framework/routine_utils.h"
#include "hall/boot/game_assets.h"
#include "hall/rewards/ui_level_up_panel.h"
#include "hall/settings/ui_settings_in_game_panel.h"
#include "hall/settings/ui_settings_panel.h"
#include "hall/sound/sound_manager.h"
#include "hall/zone/game_zone.h"
#include "platform/core/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/framework/ui/panel_fixture.h"
#include "tests/hall/rewards/reward_display_fixture.h"

namespace Hall::Testing {
namespace {

using ClientFramework::UIType;

// Uses the real panel manager and the hall package's layouts, where the other reward tests use
// panels without layouts. Only the claim requests are scripted, so flights and dialogs go through
// the links' usual implementations. Balances are not set here, so tests work from whatever
// UserInfo holds.
class RewardPanelsOnScreenTest : public ClientFramework::Testing::PanelTest {
 protected:
  void SetUp() override {
    // Comes before the base SetUp so that settings read or written from then on stay in memory; a
    // stored sound switch would change what the settings tests start from.
    Platform::PlayerPrefs::UseMemoryOnly();
    PanelTest::SetUp();
    // The loader is made by the base SetUp, and the package has to be added before the first panel
    // is shown, as the layouts come from it.
    contentLoader->AddPackage(GameAssets::Package_Hall(),
                              ClientFramework::Testing::SourceDir() + "/content/packages/HallPackage");
    routines = std::make_unique<ClientFramework::RoutineUtils>();
    SoundManager::Register();
    GameZone::Reset();
    GameZone::InstallQueries();
    GameZone::GameState = GameScene::Hall;
    UserAssetsRewardFlySystem::Instance().Reset();
    LevelUpRequests::Install(&claims);
  }
  void TearDown() override {
    LevelUpRequests::Install(nullptr);
    UserAssetsRewardFlySystem::Instance().Reset();
    GameZone::Reset();
    // The routines end before the base teardown takes down the engine and the panels they move.
    routines.reset();
    PanelTest::TearDown();
    // Events go last, after the panels that may still use them are gone.
    ClientFramework::UniEvent::Shutdown();
  }
  std::string TextAt(UIType type, const char* path) {
    auto* text = engine->scene().Find(std::string("UIRoot/") + LayerOf(type) + "/" + NameOf(type) + "/" + path);
    if (text == nullptr || text->GetComponent<Platform::Text>() == nullptr) return "<none>";
    return text->GetComponent<Platform::Text>()->text();
  }
  // Knows just the panels used with TextAt: two lie on PopLayer and any other type is taken to be
  // on TipLayer. NameOf falls back to UISettings, so another panel has to be added to both.
  static const char* LayerOf(UIType type) {
    return type == UIType::UILevelUp || type == UIType::UISettings ? "PopLayer" : "TipLayer";
  }
  static const char* NameOf(UIType type) {
    switch (type) {
      case UIType::UICreditsFly: return "UICreditsFly";
      case UIType::UILevelUp: return "UILevelUp";
      default: return "UISettings";
    }
  }

  std::unique_ptr<ClientFramework::RoutineUtils> routines;
  ScriptedLevelUpRequests claims;
};

TEST_F(RewardPanelsOnScreenTest, AFlightOpensItsPanelsMovesItsItemsAndClosesThem) {
  int ended = 0;
  UserAssetsRewardFlySystem::Instance().SetReward(300, 0, 8, 0, [&] { ++ended; }, false);
  EXPECT_TRUE(manager->IsShowing(UIType::UIHallTopLast));
  ASSERT_TRUE(manager->IsShowing(UIType::UICreditsFly));
  // The item spends its first 0.25 s, 15 frames, before it travels, and then moves for 27 frames.
  // Frame 20 and frame 35 both lie within the travel, so the two heights can be compared.
  Frames(20);
  auto* item = engine->scene().Find("UIRoot/TipLayer/UICreditsFly/Content/Items/Item0");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->activeSelf());
  const float startY = item->transform().anchoredPosition().y;
  Frames(15);
  EXPECT_GT(item->transform().anchoredPosition().y, startY) << "on its way up to the bar";
  // The credits need about 42 + 15 = 57 frames and the diamonds about 48 more, so 215 frames in
  // all leave ample room for the panels to close.
  Frames(180);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(manager->IsShowing(UIType::UICreditsFly));
  EXPECT_FALSE(manager->IsShowing(UIType::UIDiamondFly));
  EXPECT_FALSE(manager->IsShowing(UIType::UIHallTopLast));
}

TEST_F(RewardPanelsOnScreenTest, TheLevelUpDialogShowsItsRewardAndClaimCloses) {
  // Relative to the current balance because this fixture sets none. Two levels, 2 to 4, at 20
  // diamonds each give the 40 that the dialog shows.
  claims.replies.push_back({{0, 0}, UserInfo::Instance().Diamond() + 40});
  int closed = 0;
  // Goes through the installed dialogs link, the same way the level-up flow opens the dialog, and
  // not straight to the panel class.
  LevelUpDialogs::Get().ShowLevelUp(2, 4, [&] { ++closed; });
  ASSERT_TRUE(manager->IsShowing(UIType::UILevelUp));
  EXPECT_EQ(TextAt(UIType::UILevelUp, "Content/Rewards"), "40");
  EXPECT_EQ(TextAt(UIType::UILevelUp, "Content/Level"), "4");
  auto* claim = engine->scene().Find("UIRoot/PopLayer/UILevelUp/Content/ClaimBtn");
  ASSERT_NE(claim, nullptr);
  // Clicking the button in the scene also checks that the layout's ClaimBtn is wired to the claim.
  claim->GetComponent<Platform::Button>()->Click();
  EXPECT_FALSE(manager->IsShowing(UIType::UILevelUp));
  // The dialog is hidden by the click itself, but its close call may wait for the 40 diamonds to
  // fly, so it is checked after four seconds of frames.
  Frames(240);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(claims.sent.size(), 1u);
}

TEST_F(RewardPanelsOnScreenTest, TheSettingsRowsShowTheSwitches) {
  // Flipped before the panel is shown, so the row's first drawing has to read the switch; a panel
  // that just drew its layout's defaults would fail.
  SoundManager::Instance()->SoundState();  // sound off
  ASSERT_NE(manager->ShowUI<UISettingsPanel>(UIType::UISettings), nullptr);
  auto* soundOn = engine->scene().Find("UIRoot/PopLayer/UISettings/Content/SoundItem/On");
  auto* soundOff = engine->scene().Find("UIRoot/PopLayer/UISettings/Content/SoundItem/Off");
  auto* musicOn = engine->scene().Find("UIRoot/PopLayer/UISettings/Content/MusicItem/On");
  // The nodes are found whether or not they are active, and the same pointers serve after the
  // click, since the row switches On and Off between them and does not build new ones.
  ASSERT_TRUE(soundOn && soundOff && musicOn);
  EXPECT_FALSE(soundOn->activeSelf());
  EXPECT_TRUE(soundOff->activeSelf());
  EXPECT_TRUE(musicOn->activeSelf());
  engine->scene().Find("UIRoot/PopLayer/UISettings/Content/SoundItem")->GetComponent<Platform::Button>()->Click();
  // No frame runs after the click: the row is redrawn within it.
  EXPECT_TRUE(soundOn->activeSelf());
  EXPECT_TRUE(SoundManager::Instance()->SoundEnable);
}

// The listener is added before the panel is shown because showing it already raises the pause. The
// time row starts hidden and appears when a time is set.
TEST_F(RewardPanelsOnScreenTest, TheInGameSettingsShowTheTutorialButtonTheTimeAndResumeOnPlayOn) {
  std::vector<bool> pauses;
  (void)ClientFramework::UniEvent::AddListener<bool>(
      ClientFramework::GameEventType::GamePause,
      ClientFramework::Callback<bool>(this, [&pauses](bool paused) { pauses.push_back(paused); }));
  GameZone::ShowSettingsInGame(true, false);
  ASSERT_TRUE(manager->IsShowing(UIType::UISettingsInGame));
  const auto at = [this](const char* path) {
    return engine->scene().Find(std::string("UIRoot/PopLayer/UISettingsInGame/Content/") + path);
  };
  EXPECT_TRUE(at("GuideHowPlayBtn")->activeSelf());
  EXPECT_FALSE(at("HowPlayBtn")->activeSelf());
  EXPECT_FALSE(at("TimeTip")->activeSelf());
  EXPECT_FALSE(at("Time")->activeSelf());
  // The panel is already up, so this serves to get its typed pointer. It raises no second pause,
  // as the exact list at the end shows.
  auto* panel = manager->ShowUI<UISettingsInGamePanel>(UIType::UISettingsInGame);
  panel->SetTime("01:23");
  EXPECT_TRUE(at("Time")->activeSelf());
  EXPECT_EQ(at("Time/Text")->GetComponent<Platform::Text>()->text(), "01:23");
  at("PlayOnBtn")->GetComponent<Platform::Button>()->Click();
  EXPECT_FALSE(manager->IsShowing(UIType::UISettingsInGame));
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Hall::Testing
