// The lobby's tiles on a headless scene with the hall package's layouts:
// one pooled tile per shown entry, texts and locks filled, taken-down tiles
// reused, a vanished entry taken away while the other tiles stay the same
// objects, and play taps reaching the match entry only from open tiles.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/event_ids.h"
#include "framework/uni_event.h"
#include "hall/lobby/hall_lobby_view.h"
#include "hall/lobby/match_entry.h"
#include "hall/userdata/user_info.h"
#include "hall/zone/game_data_list_system.h"
#include "hall/zone/game_zone.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/hall/hall_ui_fixture.h"

namespace Hall {
namespace {

using GameMessage::ESolitaireGameItemType;
using GameMessage::MSGGameData;
using Platform::SceneObject;

// Runs the real lobby view on a headless hall scene, with game entries put into GameDataListSystem
// in place of a server's list. Each test fills that system, has the view draw or react to an
// event, and then inspects the tile objects by their layout paths. RecordingMatchEntry is the far
// end of a play tap and keeps the ids that got through. The list, the user's assets and the match
// entry are shared by the whole process, so the fixture sets and clears them around each test.
class RecordingMatchEntry final : public IMatchEntry {
 public:
  void RequestGame(const MSGGameData& entry) override { requested.push_back(entry.id); }
  std::vector<std::int32_t> requested;
};

// Every entry gets the title "Game <id>" and a rank 1 reward of 900 credits, which a tile shows as
// "C9"; the tests vary only the id, level, kind and fee.
MSGGameData Entry(int id, int unlockLevel, ESolitaireGameItemType kind, std::vector<GameMessage::MSGUnit> fee) {
  MSGGameData entry;
  entry.id = id;
  entry.title = "Game " + std::to_string(id);
  entry.styleId = "orange";
  entry.unlockLevel = unlockLevel;
  entry.playKind = kind;
  entry.entryFee = std::move(fee);
  entry.rewardDatas = {{1, {{"credits", 900}}}};
  return entry;
}

class HallLobbyViewTest : public Testing::HallUiTest {
 protected:
  void SetUp() override {
    StartHall();
    UserInfo::Instance().SetUserAssets({{"credits", 1000}, {"diamond", 5}});
    lobby = &SceneObject::Create("Lobby");
    MatchEntry::Install(&entry);
  }
  // Clears the shared state before the base class takes the hall down. The match entry goes first
  // because it points at a member of this fixture.
  void TearDown() override {
    MatchEntry::Install(nullptr);
    UserInfo::Instance().SetUserAssets({});
    GameDataListSystem::Instance().Init({});
    GameDataListSystem::Instance().SetUsingGameData({}, {});
    HallUiTest::TearDown();
  }

  // A missing path gives a readable marker, so the comparison fails with the path in its message
  // instead of dereferencing null. An object that is found must carry a Text component.
  static std::string TextAt(SceneObject& tile, std::string_view path) {
    SceneObject* found = tile.Find(path);
    if (found == nullptr) return "<no " + std::string(path) + ">";
    return found->GetComponent<Platform::Text>()->text();
  }
  // The title on the tile's shown background variant.
  static std::string TitleOf(const HallLobbyView::Tile& tile) {
    const HallLobbyGameItemBgItem* bg = tile.item->Background();
    if (bg == nullptr) return "<no background>";
    // The background holds several variants, and Shown() gives the name of the visible one, which
    // starts the path to its title.
    return TextAt(*bg->Object(), bg->Shown() + "/Title");
  }
  std::vector<std::int32_t> ShownIds(const HallLobbyView& view) const {
    std::vector<std::int32_t> ids;
    for (const auto& tile : view.tiles()) ids.push_back(tile.id);
    return ids;
  }

  SceneObject* lobby = nullptr;
  RecordingMatchEntry entry;
};

TEST_F(HallLobbyViewTest, DrawsOpenTilesFirstAndOnlyTheirPlayTapsCount) {
  // The locked entry 7 is listed first on purpose: the open entry 3 has to move ahead of it.
  GameDataListSystem::Instance().Init({Entry(7, 5, ESolitaireGameItemType::ThreeCardDraw, {{"credits", 500}}),
                                       Entry(3, 1, ESolitaireGameItemType::ThreeCardDraw,
                                             {{"credits", 500}, {"diamond", 2}}),
                                       Entry(9, 1, ESolitaireGameItemType::Tripeaks, {{"ads", 1}})});
  HallLobbyView view(*lobby);
  view.DrawGamesList();
  // The fresh list is off: the TriPeaks entry is not on screen.
  EXPECT_EQ(ShownIds(view), (std::vector<std::int32_t>{3, 7}));
  // The stored order covers entries that are not drawn as well: 9 is unlocked and therefore stands
  // before the locked 7, although it has no tile.
  EXPECT_EQ(GameDataListSystem::Instance().GetUsingData(), (std::vector<std::int32_t>{3, 9, 7}));

  SceneObject& open = *view.tiles()[0].object;
  SceneObject& locked = *view.tiles()[1].object;
  EXPECT_EQ(open.name(), "3") << "a tile is named after its entry";
  EXPECT_EQ(TitleOf(view.tiles()[0]), "Game 3");
  EXPECT_EQ(TextAt(open, "Fee/FeeShow"), "C5+D2");
  EXPECT_EQ(TextAt(open, "Reward/Credits/Title"), "C9");
  EXPECT_FALSE(open.Find("Lock")->activeSelf());
  EXPECT_TRUE(locked.Find("Lock")->activeSelf());
  EXPECT_EQ(TextAt(locked, "Lock/Text"), "Unlock at level 5");

  open.Find("Fee/GreenBtn")->GetComponent<Platform::Button>()->Click();
  // The locked tile's button takes a click too; only entry 3 may reach the match entry.
  locked.Find("Fee/GreenBtn")->GetComponent<Platform::Button>()->Click();
  EXPECT_EQ(entry.requested, std::vector<std::int32_t>{3});
}

TEST_F(HallLobbyViewTest, AVanishedEntryGoesAndTheOtherTilesStay) {
  // Lets the 100-player entry onto the screen; with the fresh list off it would have no tile.
  GameZone::fennicGameConfig.showLobbyFreshTab = true;
  GameDataListSystem::Instance().Init({Entry(1, 1, ESolitaireGameItemType::ThreeCardDraw, {{"credits", 100}}),
                                       Entry(2, 1, ESolitaireGameItemType::ThreeCardDraw, {{"credits", 100}}),
                                       Entry(4, 1, ESolitaireGameItemType::OneCardDraw100Player, {{"ads", 1}})});
  HallLobbyView view(*lobby);
  view.DrawGamesList();
  ASSERT_EQ(ShownIds(view), (std::vector<std::int32_t>{1, 2, 4}));
  // The object addresses are kept to show later that the same tiles survive, not just tiles with
  // equal ids.
  SceneObject* first = view.tiles()[0].object;
  SceneObject* second = view.tiles()[1].object;
  SceneObject* race = view.tiles()[2].object;
  EXPECT_TRUE(race->Find("Fee/AdIcon")->activeSelf()) << "an advert-paid entry shows the advert icon";
  EXPECT_FALSE(race->Find("Fee/FeeShow")->activeSelf());

  // Replaces the data without entry 2; the tiles are expected to follow once RemoveVanished runs.
  GameDataListSystem::Instance().Init({Entry(1, 1, ESolitaireGameItemType::ThreeCardDraw, {{"credits", 100}}),
                                       Entry(4, 1, ESolitaireGameItemType::OneCardDraw100Player, {{"ads", 1}})});
  view.RemoveVanished();
  ASSERT_EQ(ShownIds(view), (std::vector<std::int32_t>{1, 4}));
  EXPECT_EQ(view.tiles()[0].object, first);
  // The race tile moves from index 2 to index 1 but must remain the same object.
  EXPECT_EQ(view.tiles()[1].object, race);

  // A full redraw reuses the pooled tiles instead of making new ones.
  view.DrawGamesList();
  // Two entries, two children: the tile taken down earlier must not stay under the lobby. Which of
  // the three known objects serves which entry is left open.
  ASSERT_EQ(lobby->childCount(), 2);
  for (const auto& tile : view.tiles()) {
    EXPECT_TRUE(tile.object == first || tile.object == second || tile.object == race) << tile.id;
  }
}

TEST_F(HallLobbyViewTest, RedrawEventsDrawTheListAgainWhileTheViewLives) {
  GameDataListSystem::Instance().Init({Entry(1, 1, ESolitaireGameItemType::ThreeCardDraw, {{"credits", 100}})});
  {
    // The inner scope destroys the view, so that the listener counts after it can be checked.
    HallLobbyView view(*lobby);
    view.DrawGamesList();
    GameDataListSystem::Instance().Init({Entry(1, 1, ESolitaireGameItemType::ThreeCardDraw, {{"credits", 100}}),
                                         Entry(2, 1, ESolitaireGameItemType::ThreeCardDraw, {{"credits", 100}})});
    ClientFramework::UniEvent::Run<int>(ClientFramework::GameEventType::HallRedrawGamesList, 1);
    EXPECT_EQ(ShownIds(view), (std::vector<std::int32_t>{1, 2}));
    // The list changes again before the second event, so each event has to cause its own redraw to
    // pass.
    GameDataListSystem::Instance().Init({Entry(2, 1, ESolitaireGameItemType::ThreeCardDraw, {{"credits", 100}})});
    ClientFramework::UniEvent::Run<int, int>(ClientFramework::GameEventType::UserLevelUp, 1, 2);
    EXPECT_EQ(ShownIds(view), (std::vector<std::int32_t>{2}));
  }
  // A listener left behind would call into a destroyed view at the next event.
  EXPECT_EQ(ClientFramework::UniEvent::ListenerCount(ClientFramework::GameEventType::HallRedrawGamesList), 0u);
  EXPECT_EQ(ClientFramework::UniEvent::ListenerCount(ClientFramework::GameEventType::UserLevelUp), 0u);
}

}  // namespace
}  // namespace Hall
