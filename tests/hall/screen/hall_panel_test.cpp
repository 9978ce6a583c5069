// The hall screen on the real layouts: the start on the lobby, swipes and
// tabs moving between the views, the tall-screen adaption, the top bar's
// bubble and the gifts tab's red dot.

#include <gtest/gtest.h>

#include "hall/screen/daily_ad_diamond_system.h"
#include "hall/screen/ui_hall_small_game_panel.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/user_info.h"
#include "hall/screen/hall_screen_adaption.h"
#include "hall/screen/hall_screen_links.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/hall/screen/hall_panel_fixture.h"

namespace Hall::Testing {
namespace {

// Starts a real hall panel, moves it between views by drag, event or direct call, and checks the
// view type, the tabs and the bars. The four views lie side by side in the order results, lobby,
// gifts, clubs, and the row's x is minus the view's index times the view width, so the lobby rests
// at -1 width and the clubs at -3. A swipe changes NowUIType at once while the row is still
// moving, so tests call Settle before they read positions or which views are active. The panel
// must be open before Child is used, because Child searches under it.
TEST_F(HallPanelTest, StartsOnTheLobbyWithOnlyTheLobbyViewOn) {
  OpenHall();
  EXPECT_EQ(hall->NowUIType(), EHallViews::Lobby);
  // Covers every listed view, not just the lobby, so a second view or tab left on by the start
  // fails too; the trace names the one at fault.
  for (EHallViews type : NoCatalogsViewTypes) {
    SCOPED_TRACE(ViewName(type));
    ASSERT_NE(hall->View(type), nullptr);
    EXPECT_EQ(hall->View(type)->uiGo()->activeSelf(), type == EHallViews::Lobby);
    EXPECT_EQ(hall->Bottom().Tab(type)->IsOn(), type == EHallViews::Lobby);
  }
  EXPECT_FLOAT_EQ(Child("Middle/Views").transform().anchoredPosition().x, -HallPanel::ViewWidth);
}

// Drags from the lower part of the screen, in screen pixels (the design
// size): 250 switches nothing, 310 switches once, and a further 310 from
// there switches again; the ends of the row stop a swipe.
TEST_F(HallPanelTest, SwipesMoveOneViewPerThreeHundredUnitsAndStopAtTheEnds) {
  OpenHall();
  // Both distances count from this press at x 300: 550 is 250 away and stays below the threshold,
  // 610 is 310 away and passes it. Dragging right brings in the view on the left.
  Press(300, 1500);
  MoveTo(550, 1500);
  EXPECT_EQ(hall->NowUIType(), EHallViews::Lobby) << "250 units is not a swipe";
  MoveTo(610, 1500);
  EXPECT_EQ(hall->NowUIType(), EHallViews::Results);
  Settle();
  // 920 is 310 beyond 610, enough for another switch if a view lay further left.
  MoveTo(920, 1500);
  Settle();
  EXPECT_EQ(hall->NowUIType(), EHallViews::Results) << "nothing lies left of the results";
  EXPECT_FALSE(hall->View(EHallViews::Lobby)->uiGo()->activeSelf()) << "the move's end switches the others off";
  EXPECT_TRUE(hall->View(EHallViews::Results)->uiGo()->activeSelf());
  Release(920, 1500);

  // Each switch restarts the count, so 1000 to 690, 690 to 380 and 380 to 70 are three separate
  // drags of 310 within one press. Settle must come between them, because a move in progress
  // blocks swipes.
  Press(1000, 1500);
  MoveTo(690, 1500);
  EXPECT_EQ(hall->NowUIType(), EHallViews::Lobby);
  Settle();
  MoveTo(380, 1500);
  EXPECT_EQ(hall->NowUIType(), EHallViews::Gifts) << "a further 310 from the restarted press";
  Settle();
  MoveTo(70, 1500);
  Settle();
  EXPECT_EQ(hall->NowUIType(), EHallViews::Clubs);
  Release(70, 1500);
  // 400 units to the left would be enough to switch, so only the end of the row can hold the view
  // here.
  Press(1000, 1500);
  MoveTo(600, 1500);
  Settle();
  EXPECT_EQ(hall->NowUIType(), EHallViews::Clubs) << "nothing lies right of the clubs";
  EXPECT_FLOAT_EQ(Child("Middle/Views").transform().anchoredPosition().x, -3 * HallPanel::ViewWidth);
}

TEST_F(HallPanelTest, APressInTheTopThirtyPercentOrUnderAPopupDoesNotSwipe) {
  OpenHall();
  // The drag covers 400 units, well over the threshold, so the height of the press is the only
  // thing that can stop it.
  Press(300, 600);  // 27 % from the top
  MoveTo(700, 600);
  Release(700, 600);
  EXPECT_EQ(hall->NowUIType(), EHallViews::Lobby);

  EXPECT_TRUE(HallViewContent::UIAndPopAndTipCan());
  ClientFramework::Testing::DialogPanel* popup =
      manager->ShowUI<ClientFramework::Testing::DialogPanel>(ClientFramework::UIType::UIAccountNew);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(HallViewContent::UIAndPopAndTipCan());
  // 1500 of 2208 is 68 % from the top, where swipes normally work, so this time only the open
  // popup can be what blocks the drag.
  Press(300, 1500);
  MoveTo(700, 1500);
  Release(700, 1500);
  EXPECT_EQ(hall->NowUIType(), EHallViews::Lobby);
}

TEST_F(HallPanelTest, ATabTapMovesToItsView) {
  OpenHall();
  // The event carries the view as an int and takes the place of the tap. The scroll lock is read
  // before any frame runs, since it is released once the move has ended.
  ClientFramework::UniEvent::Run<int>(ClientFramework::GameEventType::HallViewScroll,
                                      static_cast<int>(EHallViews::Gifts));
  EXPECT_FALSE(hall->Views().canScroll()) << "a move in progress blocks swipes";
  Settle();
  EXPECT_TRUE(hall->Views().canScroll());
  EXPECT_EQ(hall->NowUIType(), EHallViews::Gifts);
  EXPECT_TRUE(hall->Bottom().Tab(EHallViews::Gifts)->IsOn());
  EXPECT_FALSE(hall->Bottom().Tab(EHallViews::Lobby)->IsOn());
  EXPECT_FLOAT_EQ(Child("Middle/Views").transform().anchoredPosition().x, -2 * HallPanel::ViewWidth);
  hall->BackFromGame();
  EXPECT_EQ(hall->NowUIType(), EHallViews::Gifts) << "a match keeps the view";
}

// In each row the first two numbers, the growth of the top and bottom bars, add up to the third,
// which the views give up. The fourth is half the bars' difference without its fraction: (62 - 38)
// / 2 = 12. The sharing stops at 160 extra units, so 2368 and 2500 give the same result. At 2209
// the single extra unit goes to the bottom bar.
TEST(HallScreenAdaptionTest, TallScreensShareTheExtraHeight) {
  const struct {
    int height;
    HallScreenAdaption expected;
  } cases[] = {
      {2208, {0, 0, 0, 0}},
      {2209, {0, 1, 1, 0}},
      {2308, {62, 38, 100, 12}},
      {2368, {100, 60, 160, 20}},
      {2500, {100, 60, 160, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    EXPECT_EQ(HallScreenAdaption::For(c.height), c.expected);
  }
}

TEST_F(HallPanelTest, ATallScreenGrowsTheBarsAndShrinksTheViews) {
  // 2308 is 100 units over the design height, the {62, 38, 100, 12} case of the table above.
  OpenHall(2308.0f);
  EXPECT_FLOAT_EQ(Child("Top").transform().sizeDelta().y, 300.0f + 62.0f);
  EXPECT_FLOAT_EQ(Child("BottomNoCatalogs").transform().sizeDelta().y, 240.0f + 38.0f);
  EXPECT_FLOAT_EQ(HallPanel::TopSize, 362.0f);
  // 540 is both bars at their design heights, 300 + 240. The result, 1668, is also what 2208 - 540
  // leaves, so the bars take up the whole extra height.
  EXPECT_FLOAT_EQ(HallPanel::ViewSize, 2308.0f - 540.0f - 100.0f);
  // The middle is centred between the bars: -(300 - 240) / 2 is -30 at the design size, and -(362
  // - 278) / 2 is -42 here.
  EXPECT_FLOAT_EQ(Child("Middle").transform().anchoredPosition().y, -30.0f - 12.0f);
}

TEST_F(HallPanelTest, TheExperienceBubbleOpensAndClosesOnTapsAndByItself) {
  OpenHall();
  Platform::SceneObject& bubble = Child("Top/ExpNext");
  hall->Top().ExperienceUpdate(4, 0.25f, 180);
  EXPECT_EQ(Child("Top/Exp/Level").GetComponent<Platform::Text>()->text(), "4");
  EXPECT_EQ(Child("Top/ExpNext/Title").GetComponent<Platform::Text>()->text(), "XP to next level: 180");
  // The light travels from -120 on an empty bar to 120 on a full one, so a quarter puts it at -60.
  EXPECT_FLOAT_EQ(Child("Top/Exp/Light").transform().anchoredPosition().x, -120.0f + 240.0f * 0.25f);

  hall->Top().ClickExp();
  EXPECT_TRUE(bubble.activeSelf());
  EXPECT_FALSE(Child("Top/Exp").GetComponent<Platform::Button>()->interactable()) << "disabled while it opens";
  // The second tap has to wait until the button takes input again, and still come before the
  // bubble's own timeout.
  Frames(30);
  EXPECT_TRUE(Child("Top/Exp").GetComponent<Platform::Button>()->interactable());
  hall->Top().ClickExp();  // the second tap within 2 s closes it
  Frames(30);
  EXPECT_FALSE(bubble.activeSelf());

  hall->Top().ClickExp();
  // The bubble is checked part of the way through its time first, so that its closing below is
  // known to come from the timeout and not from the tap.
  Frames(60);
  EXPECT_TRUE(bubble.activeSelf());
  Frames(120);  // 2 s after it opened
  EXPECT_FALSE(bubble.activeSelf());
}

// Stands in for the hall's outside links with the clubs unlocked, and keeps the logged event names
// in order. Install takes its address, so the object has to live until the links are uninstalled.
class OpenClubs final : public IHallScreenLinks {
 public:
  void PlayClickSound() override { ++clicks; }
  void LogEvent(const std::string& name) override { events.push_back(name); }
  void OpenMenu() override {}
  void OpenProfile() override {}
  bool ClubsUnlocked() override { return true; }
  int clicks = 0;
  std::vector<std::string> events;
};

TEST_F(HallPanelTest, WithClubsOpenTheTopBarHidesOnTheClubsView) {
  OpenClubs links;
  // Installed before the hall opens, so the events compared below also cover the start: the exact
  // list shows that opening on the lobby logs no tab switch.
  HallScreenLinks::Install(&links);
  OpenHall();
  hall->SwitchClubsView();
  EXPECT_FALSE(Child("Top").activeSelf());
  hall->SwitchLobbyView();
  EXPECT_TRUE(Child("Top").activeSelf());
  EXPECT_EQ(links.events, (std::vector<std::string>{"SwitchedTabClub", "SwitchedTabHome"}));
  // The links object is local to this test, so the pointer to it must be cleared before it goes
  // out of scope.
  HallScreenLinks::Install(nullptr);
}

TEST_F(HallPanelTest, TheGiftsTabsRedDotShowsExactlyUntilTheFreeClaim) {
  // The count sits in a singleton that outlives the test, so it is set to 0 before the hall reads
  // it and again at the end for the tests that follow.
  DataManager::Instance().SetDailyAdDiamondAdCount(0);
  OpenHall();
  Platform::SceneObject& dot = Child("BottomNoCatalogs/Gifts/RedPoint");
  EXPECT_TRUE(dot.activeSelf());
  DailyAdDiamondSystem::Instance().Claimed();
  EXPECT_FALSE(dot.activeSelf());
  // The event's flag tells whether the day really changed: false must leave the claimed state
  // alone, true brings the dot back.
  ClientFramework::UniEvent::Run<bool>(ClientFramework::GameEventType::GameDay, false);
  EXPECT_FALSE(dot.activeSelf()) << "the same day";
  ClientFramework::UniEvent::Run<bool>(ClientFramework::GameEventType::GameDay, true);
  EXPECT_TRUE(dot.activeSelf()) << "a new day brings the free claim back";
  DataManager::Instance().SetDailyAdDiamondAdCount(0);
}

}  // namespace
}  // namespace Hall::Testing

namespace Hall::Testing {
namespace {

TEST_F(HallPanelTest, TheSecondColourSchemeUsesItsOwnBottomBar) {
  StartHall();
  // The scheme has to be chosen before ShowUI creates the panel, so this test goes through the
  // steps of OpenHall itself.
  GameZone::HallColorType = 1;
  hall = manager->ShowUI<HallPanel>(ClientFramework::UIType::UIHall);
  ASSERT_NE(hall, nullptr);
  hall->GameStart(EGameStartType::Login);
  EXPECT_TRUE(Child("BottomNoCatalogs1").activeSelf());
  EXPECT_FALSE(Child("BottomNoCatalogs").activeSelf());
  EXPECT_TRUE(hall->Bottom().Tab(EHallViews::Lobby)->IsOn());
  EXPECT_TRUE(Child("BottomNoCatalogs1/Lobby/On").activeSelf());
}

}  // namespace
}  // namespace Hall::Testing

namespace Hall::Testing {
namespace {

TEST_F(HallPanelTest, TheDropGameEntryLeadsToTheSmallGameHallAndBackToTheHall) {
  GameZone::fennicGameConfig.dropGameOn = 0;
  DataManager::Instance().SetTotalGamesCount(1);
  OpenHall();
  // Written again so that the second GameStart runs with 0 even if opening the hall changed the
  // setting.
  GameZone::fennicGameConfig.dropGameOn = 0;
  hall->GameStart(EGameStartType::Login);
  hall->HandleHallViewScroll(static_cast<int>(EHallViews::Gifts));
  // The button is looked up by its path under the gifts view, once the row has come to rest there.
  Settle();
  Child("Middle/Views/UIHallGifts/View/Viewport/Content/DropGame/PlayBtn").GetComponent<Platform::Button>()->Click();
  EXPECT_TRUE(manager->IsShowing(ClientFramework::UIType::UIHallSmallGame));
  EXPECT_FALSE(manager->IsShowing(ClientFramework::UIType::UIHall));
  auto* small = manager->GetUI<UIHallSmallGamePanel>(ClientFramework::UIType::UIHallSmallGame);
  ASSERT_NE(small, nullptr);
  // The small game hall takes its top bar's height from the hall panel's static, so both bars
  // match on tall screens.
  EXPECT_FLOAT_EQ(small->GetChildGo("Top")->transform().sizeDelta().y, HallPanel::TopSize);
  EXPECT_EQ(small->GetChild<Platform::Text>("Top/Diamonds/Title")->text(), std::to_string(UserInfo::Instance().Diamond()));
  small->GetChild<Platform::Button>("Top/BackBtn")->Click();
  EXPECT_TRUE(manager->IsShowing(ClientFramework::UIType::UIHall));
  EXPECT_FALSE(manager->IsShowing(ClientFramework::UIType::UIHallSmallGame));
  DataManager::Instance().SetTotalGamesCount(0);
}

}  // namespace
}  // namespace Hall::Testing
