// The hall package's layouts hold every object the records' views (in the
// hall screen's results view), the boards' tile (in its gifts view) and the
// congratulations panel look up.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/layout_file.h"
#include "platform/ui/ui_assets.h"

namespace Hall::Testing {
namespace {

// Loads each layout, builds its objects and looks up the listed paths. The views find their parts
// by name, so a renamed object would still build and show up as a failed lookup at run time; this
// test finds it earlier.
TEST(RecordsLayoutsTest, EveryLookedUpObjectIsThere) {
  // Made first, so it is there before any object and outlives the assets.
  Platform::Engine engine;
  Platform::UiAssets assets;
  // The hall's views draw the generated hall pictures.
  ASSERT_TRUE(assets.LoadFolder(std::string(FENNIC_TEST_BINARY_DIR) + "/generated-content/sprites").ok());
  struct Case {
    const char* file;
    std::vector<const char*> paths;
  };
  // Numbered rows are sampled at their ends: Row0 and Row9 for a page of ten, Row12 for the
  // thirteenth row of the prize page. The records' objects appear under two different parents,
  // because two layouts contain the results view.
  const Case cases[] = {
      {"UIHallResults",
       {"Records/CurTitle", "Records/ComTitle", "Records/Row/Title", "Records/Row/Date", "Records/Row/Score",
        "Records/Row/Rank", "Records/Row/Rewards", "Records/Row/Collect", "Records/Row/InProgress",
        "Records/Row/RedDot", "Records/Row/Medal1", "Records/Row/Medal2", "Records/Row/Medal3",
        "Records/CollectBar/CollectBtn"}},
      {"UIHallGifts",
       {"View/Viewport/Content/LeaderboardGame/Lock", "View/Viewport/Content/LeaderboardGame/Mask",
        "View/Viewport/Content/LeaderboardGame/Time", "View/Viewport/Content/LeaderboardGame/Btn"}},
      {"UIHallResultsDropGameStandalone",
       {"GameView/Records/CurTitle", "GameView/Records/Row/Rank", "GameView/Records/CollectBar/CollectBtn",
        "EventView/Viewport/Content/LeaderboardGame/Time", "EventView/Viewport/Content/LeaderboardGame/Btn"}},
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
    // A file that can't be loaded or built ends the test here, with the loader's own error.
    ASSERT_TRUE(file) << file.error();
    auto made = (*file)->Instantiate();
    ASSERT_TRUE(made) << made.error();
    // Does not stop at the first miss, so one run names every absent path of a layout that was
    // built.
    for (const char* path : c.paths) EXPECT_NE((*made)->Find(path), nullptr) << c.file << ": " << path;
  }
}

}  // namespace
}  // namespace Hall::Testing
