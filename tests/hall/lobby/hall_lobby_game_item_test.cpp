// A lobby tile and the game-details dialog on the hall package's layouts:
// backgrounds by style and kind (with their fallbacks) and their reuse, the
// advert wait counting down to the play button, the balance check, and the
// dialog's rank rows and layouts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ui_manager.h"
#include "hall/lobby/hall_lobby_game_item.h"
#include "hall/lobby/lobby_tile_links.h"
#include "hall/lobby/match_entry.h"
#include "hall/lobby/ui_game_details_panel.h"
#include "hall/lobby/ui_solitaire_game_item_desc_popup.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_data_list_system.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/hall/hall_ui_fixture.h"

namespace Hall {
namespace {

using GameMessage::ESolitaireGameItemType;
using GameMessage::MSGGameData;
using GameMessage::MSGReward;
using Platform::SceneObject;

// Stands in for the tile's links to adverts, tips and wait times, and records what the tile asks
// of them. ClearAdvertWait only notes the id and leaves `waitEnd` set, so a wait that ends in a
// test has ended by the clock.
class RecordingLinks final : public ILobbyTileLinks {
 public:
  void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> done) override {
    videos.push_back(placement);
    // The answer comes inside the call, so a click on an advert entry has its full effect before
    // it returns.
    if (done) done(watch);
  }
  void ShowTipMsg(const std::string& text) override { tips.push_back(text); }
  // The same end is given for every id; an empty value means no wait.
  std::optional<double> AdvertWaitEnd(std::int32_t) override { return waitEnd; }
  void ClearAdvertWait(std::int32_t id) override { cleared.push_back(id); }

  bool watch = true;
  std::optional<double> waitEnd;
  std::vector<std::string> videos;
  std::vector<std::string> tips;
  std::vector<std::int32_t> cleared;
};

class RecordingMatchEntry final : public IMatchEntry {
 public:
  void RequestGame(const MSGGameData& entry) override { requested.push_back(entry.id); }
  std::vector<std::int32_t> requested;
};

// Rewards fall by 100 credits per rank and end at 100: three ranks give 300, 200 and 100. A row's
// text therefore tells which rank it shows.
std::vector<MSGReward> Ranks(int count) {
  std::vector<MSGReward> ranks;
  for (int rank = 1; rank <= count; ++rank) ranks.push_back({rank, {{"credits", 100 * (count + 1 - rank)}}});
  return ranks;
}

// A two-player entry with three ranks, unlocked from level 1. Tests change the fields they are
// about after the call.
MSGGameData Entry(int id, ESolitaireGameItemType kind, std::vector<GameMessage::MSGUnit> fee, const char* style = "blue") {
  MSGGameData entry;
  entry.id = id;
  entry.title = "Game " + std::to_string(id);
  entry.playerCount = 2;
  entry.unlockLevel = 1;
  entry.styleId = style;
  entry.playKind = kind;
  entry.entryFee = std::move(fee);
  entry.rewardDatas = Ranks(3);
  return entry;
}

// Takes a lobby tile from the pool as the hall does and connects it to the recorders, a clock set
// by hand and a known balance.
class HallLobbyGameItemTest : public Testing::HallUiTest {
 protected:
  void SetUp() override {
    StartHall();
    // The pool for this type has to exist before GetItem can hand out a tile.
    UniPooling::Instance()->CreatePooling(EPoolingType::HallLobby_GameItemClassic, GameAssets::Package_Hall(),
                                          HallLobbyGameItem::kAsset);
    item = UniPooling::Instance()->GetItem<HallLobbyGameItem>(EPoolingType::HallLobby_GameItemClassic);
    ASSERT_NE(item, nullptr);
    item->SetParent(manager->GetParentFromLayer(ClientFramework::UILayer::SceneLayer));
    // The recorders are members of this fixture and are installed by address, so TearDown has to
    // take them out again before the fixture goes.
    LobbyTileLinks::Install(&links);
    MatchEntry::Install(&match);
    GameZone::GameState = GameScene::Hall;
    // The clock is a static of the tile class and reads `now` at each call; tests move time by
    // adding milliseconds to it.
    HallLobbyGameItem::NowMillis = [this] { return now; };
    UserInfo::Instance().SetUserAssets({{"credits", 1000}, {"diamond", 5}});
  }
  void TearDown() override {
    // The tile is let go while the hall still stands; the base tears that down last. In between,
    // the singletons and statics are put back to empty for the next test.
    item.reset();
    HallLobbyGameItem::NowMillis = nullptr;
    LobbyTileLinks::Install(nullptr);
    MatchEntry::Install(nullptr);
    UserInfo::Instance().SetUserAssets({});
    GameDataListSystem::Instance().Init({});
    HallUiTest::TearDown();
  }

  // Gives the entry to the game list as well as to the tile, so the two agree. Each call replaces
  // the whole list.
  void Fill(const MSGGameData& entry, bool unlocked = true) {
    GameDataListSystem::Instance().Init({entry});
    item->SetData(entry, unlocked, false);
  }
  // A path that does not exist counts as not shown, so a false result alone does not prove that
  // the object is there.
  bool Shows(std::string_view path) const {
    SceneObject* found = item->GetGo()->Find(path);
    return found != nullptr && found->activeSelf();
  }
  std::string TextAt(std::string_view path) const {
    SceneObject* found = item->GetGo()->Find(path);
    // The marker tells a missing object from one with an empty text.
    return found != nullptr ? found->GetComponent<Platform::Text>()->text() : "<none>";
  }

  std::shared_ptr<HallLobbyGameItem> item;
  RecordingLinks links;
  RecordingMatchEntry match;
  double now = 1'700'000'000'000.0;
};

TEST_F(HallLobbyGameItemTest, BackgroundsFollowStyleAndKindWithTheirFallbacks) {
  const struct {
    const char* name;
    ESolitaireGameItemType kind;
    const char* style;
    bool classic;
    const char* variant;
  } cases[] = {
      {"orange", ESolitaireGameItemType::ThreeCardDraw, "orange", true, "OrangeBg"},
      {"green", ESolitaireGameItemType::ThreeCardDraw, "green", true, "GreenBg"},
      {"blue", ESolitaireGameItemType::ThreeCardDraw, "blue", true, "BlueBg"},
      {"unknown style", ESolitaireGameItemType::ThreeCardDraw, "teal", true, "PurpleBg"},
      {"one-card", ESolitaireGameItemType::OneCardDraw, "", false, "OneCardDraw"},
      {"race", ESolitaireGameItemType::ThreeCardDraw100Player, "", false, "OneHundredPlayer"},
      {"tripeaks", ESolitaireGameItemType::Tripeaks, "", false, "Tripeaks"},
      {"unknown kind", ESolitaireGameItemType::OneCardDraw100Player, "", false, "OneCardDraw"},
  };
  // One tile runs through all the cases, so each fill also has to undo the background left by the
  // case before. The style "teal" ends at the purple variant, and the one-card race, which has
  // none of its own, at the one-card background.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(Entry(11, c.kind, {{"credits", 100}}, c.style));
    const HallLobbyGameItemBgItem* bg = item->Background();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->IsClassicFamily(), c.classic);
    EXPECT_EQ(bg->Shown(), c.variant);
    EXPECT_EQ(item->GetGo()->GetChild(0).name(), bg->Asset()) << "the background is the tile's first child";
    // The title is looked up below the chosen variant, so a text written to a different variant
    // would not count.
    SceneObject* title = bg->Object()->Find(std::string(c.variant) + "/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Platform::Text>()->text(), "Game 11");
  }
}

TEST_F(HallLobbyGameItemTest, ABackgroundOfTheSameFamilyIsReusedAndTheOtherReplaced) {
  Fill(Entry(1, ESolitaireGameItemType::ThreeCardDraw, {{"credits", 100}}, "orange"));
  const HallLobbyGameItemBgItem* classic = item->Background();
  // Kept for comparison after the next fill: both the wrapper and its scene object must be the
  // same ones for the background to count as reused.
  SceneObject* classicObject = classic->Object();
  Fill(Entry(2, ESolitaireGameItemType::ThreeCardDraw, {{"credits", 100}}, "green"));
  EXPECT_EQ(item->Background(), classic);
  EXPECT_EQ(item->Background()->Object(), classicObject);

  Fill(Entry(3, ESolitaireGameItemType::Tripeaks, {{"credits", 100}}));
  EXPECT_FALSE(item->Background()->IsClassicFamily());
  EXPECT_TRUE(classicObject->IsDestroying()) << "the other family's background goes";
  // The old background is only marked for destruction during the fill. A frame has to pass before
  // it leaves the tile's children, and `classicObject` must not be used after that.
  Frames(1);
  int backgrounds = 0;
  for (int i = 0; i < item->GetGo()->childCount(); ++i) {
    const std::string& name = item->GetGo()->GetChild(i).name();
    backgrounds += name.starts_with("UIHallLobbyGameItemBg") ? 1 : 0;
  }
  EXPECT_EQ(backgrounds, 1);
}

// Played 100 s ago with a 300 s wait: 03:20 left, counting down; at zero
// the play button comes back by itself.
TEST_F(HallLobbyGameItemTest, TheAdvertWaitCountsDownToThePlayButton) {
  MSGGameData entry = Entry(5, ESolitaireGameItemType::ThreeCardDraw, {{"ads", 1}});
  entry.advIntervalTime = 300;
  // The tile shows the time up to this end: 200,000 ms is 200 s, or 3 minutes and 20 seconds.
  links.waitEnd = now + 200'000.0;
  Fill(entry);
  EXPECT_TRUE(item->IsAdvIntervalTime());
  EXPECT_TRUE(Shows("FeeWait"));
  EXPECT_FALSE(Shows("Fee/YellowBtn"));
  EXPECT_EQ(TextAt("FeeWait/Time"), "03:20");
  now += 1000.0;
  // The once-a-second update is called by hand, so moving `now` changes nothing on the tile until
  // this runs.
  item->SecondUpdate();
  EXPECT_EQ(TextAt("FeeWait/Time"), "03:19");

  // The dialog opened from the tile during the wait has to follow it and hide its own play button.
  item->ClickContent();
  auto* details = manager->GetUI<UIGameDetailsPanel>(ClientFramework::UIType::UIGameDetails);
  ASSERT_NE(details, nullptr);
  EXPECT_FALSE(details->GetChildGo("Content/PlayBtn")->activeSelf()) << "no play while the wait runs";
  details->ClickClose();

  // With the 1,000 ms from before this makes 200,000, so `now` equals the end exactly. No time
  // left already counts as over.
  now += 199'000.0;
  item->SecondUpdate();
  EXPECT_FALSE(item->IsAdvIntervalTime());
  EXPECT_FALSE(Shows("FeeWait"));
  EXPECT_TRUE(Shows("Fee/YellowBtn"));
  // The id appears once: the finished wait is cleared a single time, and not by the updates before
  // it.
  EXPECT_EQ(links.cleared, std::vector<std::int32_t>{5});
}

TEST_F(HallLobbyGameItemTest, PlayingChecksTheBalanceOrShowsTheAdvert) {
  Fill(Entry(7, ESolitaireGameItemType::ThreeCardDraw, {{"credits", 500}, {"diamond", 2}}));
  // A fee in credits and diamonds uses the green button, while an advert entry uses the yellow
  // one.
  EXPECT_TRUE(Shows("Fee/GreenBtn"));
  item->ClickGoGame();
  EXPECT_EQ(match.requested, std::vector<std::int32_t>{7});

  // The credits still cover the fee of 500, but 1 diamond does not cover 2. Each part of a fee has
  // to be met, or the click ends in a tip.
  UserInfo::Instance().SetUserAssets({{"credits", 1000}, {"diamond", 1}});
  item->ClickGoGame();
  EXPECT_EQ(match.requested.size(), 1u) << "one diamond short";
  EXPECT_EQ(links.tips, std::vector<std::string>{HallLobbyGameItem::InsufficientBalance});

  Fill(Entry(8, ESolitaireGameItemType::ThreeCardDraw, {{"ads", 1}}));
  // The first click asks for the video but it is not watched, so no game starts; the second is
  // watched to the end. Hence two videos and a single new request.
  links.watch = false;
  item->ClickGoGame();
  links.watch = true;
  item->ClickGoGame();
  EXPECT_EQ(links.videos, (std::vector<std::string>{"GoGame", "GoGame"}));
  EXPECT_EQ(match.requested, (std::vector<std::int32_t>{7, 8})) << "only a watched advert starts the game";
}

TEST_F(HallLobbyGameItemTest, TheDetailsPlayClosesTheDialogThenStartsTheEntry) {
  Fill(Entry(9, ESolitaireGameItemType::ThreeCardDraw, {{"credits", 100}}));
  item->ClickContent();
  EXPECT_TRUE(manager->IsShowing(ClientFramework::UIType::UIGameDetails));
  auto* details = manager->GetUI<UIGameDetailsPanel>(ClientFramework::UIType::UIGameDetails);
  // Both results are checked right after this call with no frame in between, so closing the dialog
  // and starting the entry happen within the click.
  details->ClickPlay();
  EXPECT_FALSE(manager->IsShowing(ClientFramework::UIType::UIGameDetails));
  EXPECT_EQ(match.requested, std::vector<std::int32_t>{9});
}

TEST_F(HallLobbyGameItemTest, TheDescriptionPopupShowsOnlyItsKindsPage) {
  Fill(Entry(4, ESolitaireGameItemType::ThreeCardDraw100Player, {{"credits", 100}}));
  // The detail button belongs to the background and not to the tile, so it comes with whichever
  // background the entry's kind brought in.
  SceneObject* detail = item->Background()->Object()->Find("DetailBtn");
  ASSERT_NE(detail, nullptr);
  detail->GetComponent<Platform::Button>()->Click();
  auto* popup = manager->GetUI<UISolitaireGameItemDescPopup>(ClientFramework::UIType::UISolitaireGameItemDescPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->GetChildGo("Content/OneHundredPlayer")->activeSelf());
  EXPECT_FALSE(popup->GetChildGo("Content/OneCard")->activeSelf());
  EXPECT_FALSE(popup->GetChildGo("Content/Tripeaks")->activeSelf());
}

// Opens the details dialog on its own, without a tile, and fills it directly. The dialog stays
// open between fills, so each SetData has to undo the rows and blocks of the one before.
class GameDetailsTest : public Testing::HallUiTest {
 protected:
  void SetUp() override {
    StartHall();
    details = manager->ShowUI<UIGameDetailsPanel>(ClientFramework::UIType::UIGameDetails);
    ASSERT_NE(details, nullptr);
  }
  // The rows are children named "1", "2" and so on, so index 0 of the result is row 1.
  std::vector<bool> RowsShown(const char* block, int count) const {
    std::vector<bool> shown;
    for (int i = 1; i <= count; ++i) {
      shown.push_back(details->GetChildGo(std::string("Content/") + block + "/" + std::to_string(i))->activeSelf());
    }
    return shown;
  }
  std::string RowCredits(const char* block, int row) const {
    return details->GetChild<Platform::Text>(std::string("Content/") + block + "/" + std::to_string(row) + "/Credits/Title")
        ->text();
  }
  UIGameDetailsPanel* details = nullptr;
};

TEST_F(GameDetailsTest, ThreeAndFourRankEntriesUseTheirLayouts) {
  MSGGameData entry = Entry(1, ESolitaireGameItemType::ThreeCardDraw, {{"credits", 500}, {"diamond", 2}});
  details->SetData(entry, true, nullptr);
  EXPECT_EQ(RowsShown("Non100Player", 4), (std::vector<bool>{true, true, true, false}));
  // The block's height on the dialog depends on the number of ranks: four rows sit at a different
  // position from three.
  EXPECT_FLOAT_EQ(details->GetChildGo("Content/Non100Player")->transform().anchoredPosition().y,
                  UIGameDetailsPanel::ThreeRankBlockY);
  // Credits are shown in hundreds and diamonds as they are, so 500 credits and 2 diamonds become
  // C5+D2.
  EXPECT_EQ(details->GetChild<Platform::Text>("Content/EntryFee/Show/Title")->text(), "C5+D2");
  EXPECT_FALSE(details->GetChildGo("Content/WhyBtn")->activeSelf());

  entry.rewardDatas = Ranks(4);
  details->SetData(entry, true, nullptr);
  EXPECT_EQ(RowsShown("Non100Player", 4), (std::vector<bool>{true, true, true, true}));
  EXPECT_FLOAT_EQ(details->GetChildGo("Content/Non100Player")->transform().anchoredPosition().y,
                  UIGameDetailsPanel::FourRankBlockY);
  // The best of four ranks gets 400 credits, shown as C4; with the three ranks from before it
  // would be C3.
  EXPECT_EQ(RowCredits("Non100Player", 1), "C4");
}

// Rows 1..n show ranks 1..n; row 12 shows the last reward only from twelve on.
TEST_F(GameDetailsTest, TheRaceShowsItsRanksAndTheLastRewardInRowTwelve) {
  MSGGameData race = Entry(3, ESolitaireGameItemType::ThreeCardDraw100Player, {{"credits", 100}});
  race.rewardDatas = Ranks(5);
  details->SetData(race, true, nullptr);
  EXPECT_TRUE(details->GetChildGo("Content/100Player")->activeSelf());
  EXPECT_FALSE(details->GetChildGo("Content/Non100Player")->activeSelf());
  EXPECT_TRUE(details->GetChildGo("Content/WhyBtn")->activeSelf());
  // Rows 1 to 5 are on and 6 to 12 off. Row 12 stays hidden although the list has a last reward.
  std::vector<bool> five(12, false);
  for (int i = 0; i < 5; ++i) five[static_cast<std::size_t>(i)] = true;
  EXPECT_EQ(RowsShown("100Player", 12), five);

  // With 13 ranks, row 11 shows rank 11 at 100 * (14 - 11) = 300 credits, or C3. Row 12 skips rank
  // 12, which would read C2, and shows rank 13 with its 100 credits.
  race.rewardDatas = Ranks(13);
  details->SetData(race, true, nullptr);
  EXPECT_EQ(RowsShown("100Player", 12), std::vector<bool>(12, true));
  EXPECT_EQ(RowCredits("100Player", 11), "C3");
  EXPECT_EQ(RowCredits("100Player", 12), "C1") << "the list's last reward";
}

}  // namespace
}  // namespace Hall
