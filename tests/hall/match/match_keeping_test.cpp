// What the match flow keeps on the device: the running match's score
// backup under its sequence id, the advert entries' replay intervals in the
// user data, and the results panel's title by the result's state.

#include <gtest/gtest.h>

#include "hall/match/game_count_limit_system.h"
#include "hall/match/game_score_prefs_system.h"
#include "hall/match/ui_results_details_panel.h"
#include "hall/userdata/data_manager.h"
#include "hall/userdata/server_time_system.h"
#include "hall/zone/game_data_list_system.h"
#include "hall/zone/game_zone.h"
#include "platform/core/player_prefs.h"

namespace Hall {
namespace {

TEST(GameScorePrefsSystemTest, TheScoreIsKeptUnderTheRunningMatchUntilItIsCleared) {
  Platform::PlayerPrefs::UseMemoryOnly();
  GameScorePrefsSystem& scores = GameScorePrefsSystem::Instance();
  scores.GameCompleted();
  scores.UpdateGameScore(40);  // no match running: nothing kept
  EXPECT_FALSE(Platform::PlayerPrefs::HasKey("_score"));
  scores.StartGame("pk00000000000000aa");
  scores.UpdateGameScore(120);
  scores.UpdateGameScore(260);
  EXPECT_EQ(Platform::PlayerPrefs::GetInt("pk00000000000000aa_score"), 260);
  scores.GameCompleted();
  EXPECT_EQ(scores.GetGameScore("pk00000000000000aa"), 260);
  EXPECT_EQ(scores.nowGameSeqId, "pk00000000000000aa");
  scores.ClearGameScore("pk00000000000000aa");
  EXPECT_EQ(scores.GetGameScore("pk00000000000000aa"), 0);
  scores.GameCompleted();
}

TEST(GameCountLimitSystemTest, AnAdvertEntryWaitsItsIntervalAndOtherEntriesNever) {
  GameZone::Reset();
  GameMessage::MSGGameData advert;
  advert.id = 1002;
  advert.entryFee = {{"ads", 1}};
  advert.advIntervalTime = 300;
  GameMessage::MSGGameData paid;
  paid.id = 1001;
  paid.entryFee = {{"credits", 100}};
  paid.advIntervalTime = 300;
  GameDataListSystem::Instance().Init({advert, paid});
  GameCountLimitSystem& limits = GameCountLimitSystem::Instance();
  DataManager::Instance().SetGamesCountInfos("");
  limits.Init();
  const double now = ServerTimeSystem::GetInstance().TimeStamp() / 1000.0;
  limits.GameCountAdd(1002);
  limits.GameCountAdd(1001);
  limits.GameCountAdd(4242);  // not in the list
  ASSERT_EQ(limits.gameCountInfo.size(), 1u);
  EXPECT_EQ(limits.gameCountInfo[0].gameId, 1002);
  EXPECT_NEAR(limits.CanGameSeconds(1002), now + 300, 5);
  EXPECT_EQ(limits.CanGameSeconds(1001), 0);
  // The list survives in the user data.
  limits.gameCountInfo.clear();
  limits.Init();
  ASSERT_EQ(limits.gameCountInfo.size(), 1u);
  EXPECT_NEAR(limits.gameCountInfo[0].canGameSeconds, now + 300, 5);
  // A stored text that does not read starts an empty list.
  DataManager::Instance().SetGamesCountInfos("[{\"gameId\":");
  limits.Init();
  EXPECT_TRUE(limits.gameCountInfo.empty());
  GameDataListSystem::Instance().Init({});
  DataManager::Instance().SetGamesCountInfos("");
}

TEST(UIResultsDetailsPanelTest, ACompletedResultShowsTheRankAndAnOpenOneTheWaitingTip) {
  GameMessage::MSGGameResultData result;
  result.pkPlayerCount = 2;
  GameMessage::MSGGameResultPlayerData own;
  own.uid = 7;
  own.rank = 2;
  own.status = "completed";
  GameMessage::MSGGameResultPlayerData other = own;
  other.uid = 8;
  other.rank = 1;
  other.status = "processing";
  result.rankList = {other, own};
  EXPECT_EQ(UIResultsDetailsPanel::TitleOf(result, 7), UIResultsDetailsPanel::kWaitingTip);
  result.rankList[0].status = "completed";
  EXPECT_EQ(UIResultsDetailsPanel::TitleOf(result, 7), "Rank 2");
  result.rankList.pop_back();
  EXPECT_EQ(UIResultsDetailsPanel::TitleOf(result, 7), UIResultsDetailsPanel::kWaitingTip);
}

}  // namespace
}  // namespace Hall
