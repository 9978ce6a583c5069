// A game link in the hall: it opens the details of that entry's tile, as a
// tap on the tile does, and only for an entry the player's lobby shows
// unlocked.

#include <gtest/gtest.h>

#include "hall/hallscene/hall_services.h"
#include "hall/lobby/ui_game_details_panel.h"
#include "hall/zone/game_data_list_system.h"
#include "platform/core/log.h"
#include "tests/hall/screen/hall_panel_fixture.h"

namespace Hall::Testing {
namespace {

using GameMessage::MSGGameData;

MSGGameData Entry(int id, int unlockLevel) {
  MSGGameData entry;
  entry.id = id;
  entry.title = "Game " + std::to_string(id);
  entry.styleId = "orange";
  entry.unlockLevel = unlockLevel;
  entry.playKind = GameMessage::ESolitaireGameItemType::ThreeCardDraw;
  entry.entryFee = {{"credits", 100}};
  entry.rewardDatas = {{1, {{"credits", 900}}}};
  return entry;
}

class HallLobbyLinksTest : public HallPanelTest {
 protected:
  void TearDown() override {
    GameDataListSystem::Instance().Init({});
    GameDataListSystem::Instance().SetUsingGameData({}, {});
    HallPanelTest::TearDown();
  }
};

TEST_F(HallLobbyLinksTest, AGameLinkOpensItsTilesDetailsOnlyForAnOpenEntryInTheLobby) {
  GameDataListSystem::Instance().Init({Entry(3, 1), Entry(7, 50)});
  OpenHall();
  ASSERT_TRUE(HallLinkTargets::IsInstalled());
  Platform::ScopedLogCapture log;
  HallLinkTargets::Get().ShowGameDetails(7);
  HallLinkTargets::Get().ShowGameDetails(99);
  Frames(1);
  EXPECT_FALSE(manager->IsShowing(ClientFramework::UIType::UIGameDetails));
  EXPECT_TRUE(log.Contains("game 7 is locked")) << log.Joined();
  EXPECT_TRUE(log.Contains("game 99 is not in this player's lobby")) << log.Joined();

  HallLinkTargets::Get().ShowGameDetails(3);
  Frames(1);
  EXPECT_TRUE(manager->IsShowing(ClientFramework::UIType::UIGameDetails));
}

}  // namespace
}  // namespace Hall::Testing
