// The hall screen with the features the boot plugs in: the records in the
// results tab (polling faster while it shows), the RANK board's tile in the
// gifts view, the animated counters in the top bar with the hall's input
// blocker, the view kept across starts within a session, and the menu and
// profile behind the top bar's buttons.

#include <gtest/gtest.h>

#include <memory>

#include "framework/routine_utils.h"
#include "framework/uni_event.h"
#include "hall/records/game_record_data_list_system.h"
#include "hall/screen/hall_screen_features.h"
#include "hall/userdata/user_info.h"
#include "platform/core/player_prefs.h"
#include "platform/ui/text.h"
#include "tests/hall/screen/hall_panel_fixture.h"

namespace Hall::Testing {
namespace {

using ClientFramework::GameEventType;
using ClientFramework::UIType;
using ClientFramework::UniEvent;

class HallScreenFeaturesTest : public HallPanelTest {
 protected:
  void SetUp() override {
    Platform::PlayerPrefs::UseMemoryOnly();
    HallPanelTest::SetUp();
    HallHostedViews::Install(&views);
    HallScreenLinks::Install(&links);
    RewardDisplayLinks::Install(&display);
  }
  void TearDown() override {
    GameRecordDataListSystem::Instance().SetInRecordPage(false);
    HallHostedViews::Install(nullptr);
    HallScreenLinks::Install(nullptr);
    RewardDisplayLinks::Install(nullptr);
    routines.reset();
    HallPanelTest::TearDown();
  }
  void OpenWithRoutines() {
    StartHall();
    routines = std::make_unique<ClientFramework::RoutineUtils>();
    hall = manager->ShowUI<HallPanel>(UIType::UIHall);
    ASSERT_NE(hall, nullptr);
    hall->GameStart(EGameStartType::Login);
    Frames(1);
  }
  std::string TopText(std::string_view path) {
    return Child(std::string("Top/") + std::string(path)).GetComponent<Platform::Text>()->text();
  }

  HallFeatureViews views;
  HallFeatureLinks links;
  HallRewardDisplayLinks display;
  std::unique_ptr<ClientFramework::RoutineUtils> routines;
};

TEST_F(HallScreenFeaturesTest, TheResultsTabHoldsTheRecordsWhichPollFasterWhileItShows) {
  OpenWithRoutines();
  auto* results = dynamic_cast<HallResultsTab*>(hall->View(EHallViews::Results));
  ASSERT_NE(results, nullptr);
  ASSERT_NE(results->Results(), nullptr) << "the results view's Records object is there";
  GameRecordDataListSystem& records = GameRecordDataListSystem::Instance();
  EXPECT_EQ(records.TargetUpdateTime(), GameRecordDataListSystem::UpdateTime) << "the hall starts on the lobby";

  const struct {
    EHallViews view;
    int pace;
  } steps[] = {{EHallViews::Results, GameRecordDataListSystem::UpdateTime_InRecordPage},
               {EHallViews::Gifts, GameRecordDataListSystem::UpdateTime},
               {EHallViews::Results, GameRecordDataListSystem::UpdateTime_InRecordPage},
               {EHallViews::Lobby, GameRecordDataListSystem::UpdateTime}};
  for (const auto& step : steps) {
    SCOPED_TRACE(ViewName(step.view));
    UniEvent::Run<int>(GameEventType::HallViewScroll, static_cast<int>(step.view));
    Settle();
    EXPECT_EQ(hall->NowUIType(), step.view);
    EXPECT_EQ(records.TargetUpdateTime(), step.pace);
  }
  // The panel's own switch to the lobby is heard by the results tab too.
  UniEvent::Run<int>(GameEventType::HallViewScroll, static_cast<int>(EHallViews::Results));
  Settle();
  hall->SwitchLobbyView();
  Settle();
  EXPECT_EQ(records.TargetUpdateTime(), GameRecordDataListSystem::UpdateTime);
  // The board's tile waits for the board's entrance.
  EXPECT_FALSE(Child("Middle/Views/UIHallGifts/View/Viewport/Content/LeaderboardGame").activeSelf());
}

TEST_F(HallScreenFeaturesTest, TheTopBarsCountersCountUpToTheNewBalances) {
  OpenWithRoutines();
  UserInfo& user = UserInfo::Instance();
  const int before = user.Diamond();
  EXPECT_EQ(TopText("Diamonds/Title"), std::to_string(before));
  user.DiamondChange(50);
  UniEvent::Run<bool>(GameEventType::UpdateUserDiamondUI, true);
  Frames(20);
  const std::string midway = TopText("Diamonds/Title");
  EXPECT_NE(midway, std::to_string(before));
  EXPECT_NE(midway, std::to_string(before + 50)) << "a second's count-up is still running";
  Frames(60);
  EXPECT_EQ(TopText("Diamonds/Title"), std::to_string(before + 50));
  // Without lerp, and on the way back from a match, the counters show the totals at once.
  user.DiamondChange(-50);
  hall->BackFromGame();
  EXPECT_EQ(TopText("Diamonds/Title"), std::to_string(before));
}

TEST_F(HallScreenFeaturesTest, TheExperienceBarFillsBehindTheHallsBlocker) {
  OpenWithRoutines();
  UserInfo::Instance().ExpChange(5);
  UniEvent::Run<bool, bool>(GameEventType::UpdateUserExpUI, true, false);
  Frames(20);
  EXPECT_TRUE(manager->IsShowing(UIType::UIMaskEmpty));
  Frames(60);
  EXPECT_FALSE(manager->IsShowing(UIType::UIMaskEmpty)) << "the blocker goes with the fill";
}

// Only a new session returns the hall to the lobby; the starts within one
// (a new day, the payload back from a match) keep the view shown.
TEST_F(HallScreenFeaturesTest, OnlyALoginOrAnAccountChangeReturnsToTheLobby) {
  OpenWithRoutines();
  const struct {
    EGameStartType start;
    EHallViews after;
  } starts[] = {{EGameStartType::DayUpdate, EHallViews::Gifts},
                {EGameStartType::OnEnterGameRequestBaseDta, EHallViews::Gifts},
                {EGameStartType::UserExchanged, EHallViews::Lobby},
                {EGameStartType::Login, EHallViews::Lobby}};
  for (const auto& step : starts) {
    SCOPED_TRACE(static_cast<int>(step.start));
    UniEvent::Run<int>(GameEventType::HallViewScroll, static_cast<int>(EHallViews::Gifts));
    Settle();
    hall->GameStart(step.start);
    Settle();
    EXPECT_EQ(hall->NowUIType(), step.after);
    EXPECT_EQ(hall->Bottom().Tab(step.after)->IsOn(), true);
  }
}

TEST_F(HallScreenFeaturesTest, TheMenuButtonOpensTheMenuAndTheAvatarTheProfile) {
  OpenWithRoutines();
  hall->Top().ClickMenu();
  Frames(1);
  EXPECT_TRUE(manager->IsShowing(UIType::UIMenus));
  hall->Top().ClickProfile();
  Frames(1);
  EXPECT_TRUE(manager->IsShowing(UIType::UIProfile));
}

}  // namespace
}  // namespace Hall::Testing
