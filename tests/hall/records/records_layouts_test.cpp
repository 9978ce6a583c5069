// The hall package's layouts hold every object the records' views, the
// boards' tile and the congratulations panel look up.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/ui_assets.h"

namespace Hall::Testing {
namespace {

TEST(RecordsLayoutsTest, EveryLookedUpObjectIsThere) {
  Platform::Engine engine;
  Platform::UiAssets assets;
  struct Case {
    const char* file;
    std::vector<const char*> paths;
  };
  const Case cases[] = {
      {"UIHallStandIn",
       {"Results/CurTitle", "Results/ComTitle", "Results/Row/Title", "Results/Row/Date", "Results/Row/Score",
        "Results/Row/Rank", "Results/Row/Rewards", "Results/Row/Collect", "Results/Row/InProgress",
        "Results/Row/RedDot", "Results/Row/Medal1", "Results/Row/Medal2", "Results/Row/Medal3",
        "Results/CollectBar/CollectBtn", "Gifts/LeaderboardGame/Lock", "Gifts/LeaderboardGame/Mask",
        "Gifts/LeaderboardGame/Time", "Gifts/LeaderboardGame/Btn", "Tabs/ResultsTab", "Tabs/LobbyTab",
        "Tabs/GiftsTab", "Lobby"}},
      {"UICongratulations",
       {"Content/Credits", "Content/Bonus", "Content/Diamonds", "Content/Experience", "Content/Count",
        "Content/OKBtn"}},
      {"UIResultsDetailsOneHundredPlayer",
       {"Title", "RankTab", "RewardTab", "RankPage/Row0/Rank", "RankPage/Row9/Prize", "RankPage/PrevBtn",
        "RankPage/NextBtn", "RewardPage/Row0/Rank", "RewardPage/Row12/Prize", "BottomSelf/Name", "ClaimBtn",
        "OKBtn"}},
      {"UILeaderboardGame",
       {"Time", "CloseBtn", "List/Row0/Name", "List/Row9/Prize", "List/PrevBtn", "List/NextBtn", "BottomSelf/Rank",
        "ClaimBtn", "ContinueBtn"}},
      {"UILeaderboardRewards", {"Content/Rank", "Content/Prize", "Content/OKBtn"}},
  };
  for (const Case& c : cases) {
    auto file = Platform::LayoutFile::LoadFile(
        std::string(FENNIC_TEST_SOURCE_DIR) + "/content/packages/HallPackage/ui/" + c.file + ".layout.json", assets);
    ASSERT_TRUE(file) << file.error();
    auto made = (*file)->Instantiate();
    ASSERT_TRUE(made) << made.error();
    for (const char* path : c.paths) EXPECT_NE((*made)->Find(path), nullptr) << c.file << ": " << path;
  }
}

}  // namespace
}  // namespace Hall::Testing
