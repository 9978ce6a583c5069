// The hall as a person sees it, at the default window size (621 x 1104):
// fennic headless against fennic-server on a loopback port, from the guest
// sign-in (with a fixed name) through the tutorial table, ended at once, to
// the lobby, the results view (whose event page holds the gifts and the
// leaderboard tile while the seed's drop game stands alone), the clubs view
// and the game details, each screenshot checked against its golden;
// the free diamonds are claimed on the way: the tab's red dot goes and the
// counter grows by what the server credited.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/fennic_process.h"
#include "tests/support/screenshot_check.h"
#include "tests/support/server_process.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::FennicProcess;
using TestSupport::ReadFile;
using TestSupport::ServerProcess;
using TestSupport::TempFolder;

fs::path SourceDir() {
  if (const char* source = std::getenv("FENNIC_SOURCE_DIR")) return source;
  return FENNIC_TEST_SOURCE_DIR;
}

struct Dumped {
  std::map<std::string, bool> visible;
  std::map<std::string, std::string> texts;
};

Dumped Read(const fs::path& dump) {
  Dumped read;
  const auto tree = nlohmann::json::parse(ReadFile(dump.string()));
  for (const auto& object : tree["objects"]) {
    const std::string path = object["path"];
    read.visible[path] = object["visible"].get<bool>();
    if (object.contains("text") && object["text"].is_string()) read.texts[path] = object["text"];
  }
  return read;
}

TEST(HallScreenshots, TheHallsViewsAndTheGameDetailsMatchTheirGoldens) {
  TempFolder folder;
  // The shipped settings with the day's free claim paying 10 instead of 30:
  // the entry must fly what the server credited, not what it asked for.
  auto settings = nlohmann::json::parse(ReadFile(SourceDir() / "content/server/settings.json"));
  settings["RewardRules"]["GiftAd"]["rewards"] = nlohmann::json::array({{{"unit", "diamond"}, {"number", 10}}});
  const fs::path settingsFile = folder.Write("server-settings/settings.json", settings.dump());
  fs::copy_file(SourceDir() / "content/server/games.json", settingsFile.parent_path() / "games.json");
  ServerProcess server({"--content-dir", (fs::path(TestSupport::BinaryDir()) / "content-server").string(),
                        "--data-dir", (folder / "server").string(), "--settings", settingsFile.string()});
  ASSERT_GT(server.port(), 0) << server.line();
  const char* shots[] = {"hall_lobby", "hall_results", "hall_clubs", "hall_game_details"};
  std::string script =
      "wait 8\n"
      "tap 621 1164   # the first-time page's name\n";
  for (int i = 0; i < 16; ++i) script += "key backspace\n";
  script +=
      "type Ada\n"
      "tap 620 1442   # Next\n"
      "wait 5\n"
      "key escape     # the tutorial table's end-now panel\n"
      "frames 2\n"
      "tap 841 1264   # its End\n"
      "wait 3\n"
      "tap 621 1434   # Leave on the end window\n"
      "wait 5\n"
      "screenshot " + (folder / "hall_lobby.png").string() + "\n"
      "tap 156 2088   # the Results tab\n"
      "wait 1\n"
      "screenshot " + (folder / "hall_results.png").string() + "\n"
      "dump " + (folder / "before_claim.json").string() + "\n"
      "tap 916 764    # Claim on the free diamonds\n"
      "wait 2\n"
      "dump " + (folder / "after_claim.json").string() + "\n"
      "tap 1086 2088  # the Clubs tab\n"
      "wait 1\n"
      "screenshot " + (folder / "hall_clubs.png").string() + "\n"
      "tap 466 2088   # the Lobby tab\n"
      "wait 1\n"
      "tap 600 450    # the first tile\n"
      "wait 1\n"
      "screenshot " + (folder / "hall_game_details.png").string() + "\n"
      "quit\n";
  const fs::path scriptFile = folder.Write("hall.txt", script);
  FennicProcess client({"--headless", "--size", "621x1104", "--data-dir", (folder / "client").string(), "--content",
                        server.BaseUrl() + "/content", "--server", server.BaseUrl() + "/", "--script",
                        scriptFile.string()});
  ASSERT_EQ(client.Wait(), 0) << client.Log();
  EXPECT_EQ(client.Log().find("[error]"), std::string::npos) << client.Log();

  const fs::path goldens = SourceDir() / "tests" / "app" / "goldens";
  const fs::path failures = fs::path(TestSupport::BinaryDir()) / "screenshot-failures";
  for (const char* shot : shots) {
    SCOPED_TRACE(shot);
    EXPECT_TRUE(TestSupport::MatchesGolden(folder / (std::string(shot) + ".png"), goldens / (std::string(shot) + ".png"),
                                           failures));
  }

  // The tab's red dot shows until today's free claim.
  const std::string hall = "UIRoot/SceneLayer/UIHall/";
  Dumped before = Read(folder / "before_claim.json");
  Dumped after = Read(folder / "after_claim.json");
  const std::string dot = hall + "BottomNoCatalogs/Results/RedPoint";
  ASSERT_TRUE(before.visible.contains(dot) && after.visible.contains(dot)) << client.Log();
  EXPECT_TRUE(before.visible[dot]);
  EXPECT_FALSE(after.visible[dot]) << client.Log();
  // The server pays 10 for the day's free claim: the counter shows what was
  // credited, not the 30 the entry asks for.
  EXPECT_EQ(before.texts[hall + "Top/Diamonds/Title"], "30");
  EXPECT_EQ(after.texts[hall + "Top/Diamonds/Title"], "40") << client.Log();
}

}  // namespace
