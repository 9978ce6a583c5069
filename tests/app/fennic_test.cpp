// The client as a person starts it: the fennic program, headless, against
// fennic-server on a loopback port.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/packages/package_builder.h"
#include "tests/app/fennic_process.h"
#include "tests/support/sample_content.h"
#include "tests/support/server_process.h"
#include "tests/support/stale_socket_file.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::FennicProcess;
using TestSupport::ReadFile;
using TestSupport::ServerProcess;
using TestSupport::TempFolder;

// The FENNIC_SOURCE_DIR environment variable wins over the path compiled into the test, so a built
// binary can be pointed at a source tree elsewhere without a rebuild.
fs::path SourceDir() {
  if (const char* source = std::getenv("FENNIC_SOURCE_DIR")) return source;
  return FENNIC_TEST_SOURCE_DIR;
}

// Counts overlapping matches too, because the search resumes one character after the start of the
// last match: "aa" is found twice in "aaa". The fragment must not be empty.
std::size_t Count(const std::string& text, std::string_view fragment) {
  std::size_t count = 0;
  for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
  return count;
}

class FennicTest : public ::testing::Test {
 protected:
  // Returns nothing because ASSERT_GT can be used only in a void function; the running server is
  // handed over through the member.
  void StartServer(const fs::path& contentDir) {
    server = std::make_unique<ServerProcess>(
        std::vector<std::string>{"--content-dir", contentDir.string(), "--data-dir", (folder / "server").string()});
    ASSERT_GT(server->port(), 0) << server->line();
  }
  // Call StartServer first: both addresses are built from the running server, and the pointer is
  // null until then.
  std::vector<std::string> ClientArguments() const {
    return {"--headless", "--data-dir", (folder / "client").string(), "--content", server->BaseUrl() + "/content",
            "--server", server->BaseUrl() + "/"};
  }

  // The shipped server settings with seconds-long match waits, the shipped
  // game list beside them.
  void StartMatchServer() {
    auto settings = nlohmann::json::parse(ReadFile(SourceDir() / "content/server/settings.json"));
    settings["match"]["seatWaitSeconds"] = 1;
    settings["match"]["resultDeadlineSeconds"] = 60;
    settings["bots"]["tablePath"] = TestSupport::BinaryDir() + "/bin/fennic-table";
    const fs::path file = folder.Write("server-settings/settings.json", settings.dump());
    fs::copy_file(SourceDir() / "content/server/games.json", file.parent_path() / "games.json");
    server = std::make_unique<ServerProcess>(std::vector<std::string>{
        "--content-dir", (fs::path(TestSupport::BinaryDir()) / "content-server").string(), "--data-dir",
        (folder / "server").string(), "--settings", file.string()});
    ASSERT_GT(server->port(), 0) << server->line();
  }

  TempFolder folder;
  std::unique_ptr<ServerProcess> server;
};

TEST_F(FennicTest, BootsToTheLoginStateAndQuitsWithStatusZeroOnATermSignal) {
  StartServer(fs::path(TestSupport::BinaryDir()) / "content-server");
  FennicProcess client(ClientArguments());
  // Both log lines have to appear before the signal is sent, so the quit that is tested is that of
  // a client that has finished booting.
  ASSERT_TRUE(client.WaitForLog("login state entered after ")) << client.Log();
  ASSERT_TRUE(client.WaitForLog("Entry Package Ready!!!")) << client.Log();
  client.Terminate();
  // Waiting for the exit first means that the log checks below also cover what was written while
  // shutting down.
  EXPECT_EQ(client.Wait(), 0) << client.Log();
  EXPECT_NE(client.Log().find("App: quit"), std::string::npos);
  EXPECT_EQ(client.Log().find("[error]"), std::string::npos) << client.Log();
}

// A fresh install signs in once as this device, gets a new record and stops
// at the first-time page (the screenshot is its last frame); a second start
// on the same data folder uses the stored sign-in and posts no login.
TEST_F(FennicTest, AFreshInstallSignsInOnceAndTheNextStartPostsNoLogin) {
  StartServer(fs::path(TestSupport::BinaryDir()) / "content-server");
  const struct {
    const char* run;
    std::size_t loginPosts;
    std::size_t newRecords;  // the starting record saved
  } runs[] = {{"first", 1, 1}, {"second", 0, 0}};
  for (const auto& run : runs) {
    const fs::path screenshot = folder / (std::string(run.run) + ".png");
    std::vector<std::string> arguments = ClientArguments();
    arguments.insert(arguments.end(), {"--log-level", "debug", "--frames", "100000", "--screenshot", screenshot.string()});
    FennicProcess client(arguments);
    ASSERT_TRUE(client.WaitForLog("GuestLoginShow")) << run.run << "\n" << client.Log();
    client.Terminate();
    EXPECT_EQ(client.Wait(), 0) << client.Log();
    const std::string log = client.Log();
    EXPECT_EQ(Count(log, "[FennicMsg] Login "), run.loginPosts) << run.run << "\n" << log;
    EXPECT_EQ(Count(log, "[FennicMsg] UpdateUserData "), run.newRecords) << run.run << "\n" << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(screenshot)) << run.run;
  }
}

// A fresh install taps "Next" on the first-time page, is sent to the
// tutorial table, ends it early (Escape, "End", then "Leave" on the end
// window) and lands in the hall's lobby view: the game list's tiles,
// unlocked before locked, each on the background of its style or kind, with
// their fee, top reward and lock line; a play tap reaches the match entry.
TEST_F(FennicTest, AFreshInstallLandsInTheLobbyAfterTheFirstTimePage) {
  StartServer(fs::path(TestSupport::BinaryDir()) / "content-server");
  const std::string tree = (folder / "lobby.json").string();
  const fs::path screenshot = folder / "lobby.png";
  const fs::path script = folder.Write("lobby.txt",
                                       "wait 8\n"
                                       "tap 620 1442   # the first-time page's Next\n"
                                       "wait 5\n"
                                       "key escape     # the tutorial table's end-now panel\n"
                                       "frames 2\n"
                                       "tap 841 1264   # its End\n"
                                       "wait 3\n"
                                       "tap 621 1434   # Leave on the end window\n"
                                       "wait 5\n"
                                       "dump " + tree + "\n"
                                       "screenshot " + screenshot.string() + "\n"
                                       "tap 951 500    # Play on the first tile\n"
                                       "tap 951 1020   # Play on the third, locked tile\n"
                                       "frames 2\n"
                                       "quit\n");
  std::vector<std::string> arguments = ClientArguments();
  arguments.insert(arguments.end(), {"--script", script.string()});
  FennicProcess client(arguments);
  ASSERT_EQ(client.Wait(), 0) << client.Log();
  EXPECT_EQ(client.Log().find("[error]"), std::string::npos) << client.Log();
  EXPECT_EQ(Count(client.Log(), "GuestLoginClick"), 1u) << client.Log();
  EXPECT_EQ(Count(client.Log(), "a tutorial reports no match result"), 1u) << client.Log();
  EXPECT_EQ(Count(client.Log(), "Fsm Ostrel Game: OnExit"), 1u) << client.Log();
  EXPECT_TRUE(fs::exists(screenshot));
  // Only the open entry answers its play tap.
  EXPECT_EQ(Count(client.Log(), "RequestGame 1001"), 1u) << client.Log();
  EXPECT_EQ(Count(client.Log(), "RequestGame "), 1u) << client.Log();

  const std::string lobby = "UIRoot/SceneLayer/UIHall/Middle/Views/UIHallLobby/View/Viewport/Content/";
  std::vector<std::string> tiles;
  std::map<std::string, std::string> texts;  // "1001/Fee/FeeShow" -> its text
  std::map<std::string, bool> visible;
  const auto dump = nlohmann::json::parse(ReadFile(tree));
  for (const auto& object : dump["objects"]) {
    const std::string path = object["path"];
    if (!path.starts_with(lobby)) continue;
    const std::string under = path.substr(lobby.size());
    visible[under] = object["visible"].get<bool>();
    if (under.find('/') == std::string::npos && visible[under]) tiles.push_back(under);
    if (object.contains("text") && object["text"].is_string()) texts[under] = object["text"];
  }
  // The title shows on the tile's background variant of its style or kind.
  const auto title = [&](const std::string& tile, const std::string& background) {
    for (const auto& [path, text] : texts) {
      if (path.starts_with(tile + "/" + background + "/") && path.ends_with("/Title") && visible[path]) return text;
    }
    return std::string("<no title>");
  };
  // The seed list: two classic entries open at level 1, then the fresh ones,
  // all locked for a new player.
  EXPECT_EQ(tiles, (std::vector<std::string>{"1001", "1002", "2001", "3001", "5001"})) << client.Log();
  const struct {
    const char* tile;
    const char* background;
    const char* title;
    const char* fee;  // empty: the advert icon
    bool locked;
    const char* lock;
  } cases[] = {
      {"1001", "UIHallLobbyGameItemBgOstrel/BlueBg", "Klondike Duel", "C1", false, ""},
      {"1002", "UIHallLobbyGameItemBgOstrel/GreenBg", "Free Klondike", "", false, ""},
      {"2001", "UIHallLobbyGameItemBgOstrelFresh/OneCardDraw", "One-Card Klondike", "C2", true, "Unlock at level 2"},
      {"3001", "UIHallLobbyGameItemBgOstrelFresh/OneHundredPlayer", "100-Player Race", "C1", true, "Unlock at level 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tile);
    const std::string tile = c.tile;
    EXPECT_EQ(title(tile, c.background), c.title);
    EXPECT_EQ(visible[tile + "/Fee/AdIcon"], std::string_view(c.fee).empty());
    if (!std::string_view(c.fee).empty()) {
      EXPECT_EQ(texts[tile + "/Fee/FeeShow"], c.fee);
    }
    EXPECT_FALSE(texts[tile + "/Reward/Credits/Title"].empty());
    EXPECT_EQ(visible[tile + "/Lock"], c.locked);
    if (c.locked) {
      EXPECT_EQ(texts[tile + "/Lock/Text"], c.lock);
    }
  }
}

// A link on the command line is held for the hall; any other link is one log
// line, and the client starts as usual either way.
TEST_F(FennicTest, AnOpenedLinkIsHeldAndARefusedOneOnlyLogged) {
  StartServer(fs::path(TestSupport::BinaryDir()) / "content-server");
  const struct {
    const char* link;
    const char* line;
  } cases[] = {
      {"fennic://game/1", "holding fennic://game/1 until the hall takes links"},
      {"https://fennic.example/game/1", "link \"https://fennic.example/game/1\" refused"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = ClientArguments();
    arguments.insert(arguments.end(), {"--open", c.link});
    FennicProcess client(arguments);
    ASSERT_TRUE(client.WaitForLog("login state entered after ")) << client.Log();
    client.Terminate();
    EXPECT_EQ(client.Wait(), 0) << client.Log();
    EXPECT_EQ(Count(client.Log(), c.line), 1u) << client.Log();
  }
}

// The hall package the server offers fails its check and the device has no
// other copy of it, so the patching panel shows its message box; the script
// taps OK (a retry, which fails again) and dumps the tree before, just after
// and later.
TEST_F(FennicTest, AScriptTapsTheMessageBoxButtonAndDumpsTheTree) {
  TempFolder source;
  const fs::path pre = SourceDir() / "content/packages/PrePackage";
  TestSupport::WriteSampleContent(
      source,
      {{"PrePackage_Ostrel",
        {{"GameEntry.layout.json", ReadFile(pre / "GameEntry.layout.json")},
         {"ui/UIPatching.layout.json", ReadFile(pre / "ui/UIPatching.layout.json")}}},
       {"HallPackage_Ostrel", {{"Languages.json", R"({"languages": ["English"], "terms": {}})"}}}},
      32, ReadFile(SourceDir() / "content/app/AppSettings.json"));
  const fs::path served = folder / "served";
  // A resource folder whose shipped copy holds the pre package only.
  const fs::path resources = folder / "resources";
  ASSERT_TRUE(ClientFramework::PackContent({source.path(), served, resources / "shipped", "2"}));
  fs::remove_all(resources / "shipped/yoo/HallPackage_Ostrel");
  fs::create_directories(resources / "content");
  for (const char* part : {"app", "scenes"})
    fs::copy(SourceDir() / "content" / part, resources / "content" / part, fs::copy_options::recursive);
  const fs::path languages = served / "fennic/ostrel/PC/1.0.0/HallPackage_Ostrel/2/Languages.json";
  std::string bytes = ReadFile(languages);
  bytes.back() ^= 0x20;
  std::ofstream(languages, std::ios::binary | std::ios::trunc) << bytes;
  StartServer(served);

  const std::string before = (folder / "before.json").string();
  const std::string tapped = (folder / "tapped.json").string();
  const std::string after = (folder / "after.json").string();
  const fs::path script = folder.Write("script.txt",
                                       "# the hall package fails: wait for its message box\n"
                                       "wait 3\n"
                                       "dump " + before + "\n"
                                       "tap 621 1289   # the box's OK button\n"
                                       "frames 2\n"
                                       "dump " + tapped + "\n"
                                       "wait 2.5\n"
                                       "dump " + after + "\n"
                                       "quit\n");
  std::vector<std::string> arguments = ClientArguments();
  arguments.insert(arguments.end(), {"--script", script.string(), "--resource-dir", resources.string()});
  FennicProcess client(arguments);
  ASSERT_EQ(client.Wait(), 0) << client.Log();

  // The visible message boxes' texts and OK buttons.
  struct Boxes {
    std::vector<std::string> texts;
    std::vector<nlohmann::json> buttons;
  };
  const auto read = [](const std::string& file) {
    Boxes boxes;
    const auto tree = nlohmann::json::parse(ReadFile(file));
    for (const auto& object : tree["objects"]) {
      const std::string path = object["path"];
      if (!object["visible"].get<bool>() || path.find("/MessgeBox") == std::string::npos) continue;
      if (path.ends_with("/Content/Msg")) boxes.texts.push_back(object["text"]);
      if (path.ends_with("/Content/Btn_OK")) boxes.buttons.push_back(object["rect"]);
    }
    return boxes;
  };
  const Boxes first = read(before);
  ASSERT_EQ(first.texts, std::vector<std::string>{"Failed to load, please try again!"}) << client.Log();
  const auto& ok = first.buttons.at(0);
  EXPECT_LE(ok[0].get<double>(), 621);
  EXPECT_GE(ok[0].get<double>() + ok[2].get<double>(), 621);
  EXPECT_LE(ok[1].get<double>(), 1289);
  EXPECT_GE(ok[1].get<double>() + ok[3].get<double>(), 1289);
  EXPECT_TRUE(read(tapped).texts.empty()) << "OK hides the box while the package is tried again";
  EXPECT_EQ(read(after).texts, std::vector<std::string>{"Failed to load, please try again!"});
  EXPECT_EQ(Count(client.Log(), "the package HallPackage_Ostrel did not load"), 2u) << client.Log();
}

TEST_F(FennicTest, ABadCommandLineOrScriptExitsWithStatusTwo) {
  // The first line is valid and the second is not, which is why the expected message names
  // bad.txt:2.
  const fs::path bad = folder.Write("bad.txt", "frames 2\ntap here\n");
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--bogus"}, "unknown flag --bogus"},
      {{"--frames", "0"}, "--frames takes a count above 0"},
      {{"--size", "621"}, "--size takes WxH"},
      {{"--log-level", "loud"}, "--log-level takes"},
      {{"--headless", "--script"}, "--script needs a value"},
      {{"--headless", "--script", bad.string()}, "bad.txt:2: \"tap\" takes 2 numbers"},
      {{"--headless", "--script", (folder / "missing.txt").string()}, "missing.txt: cannot be read"},
  };
  // No server is started here, so the cases spell out their own arguments; ClientArguments would
  // dereference a null server.
  for (const auto& c : cases) {
    FennicProcess client(c.arguments);
    EXPECT_EQ(client.Wait(), 2) << c.message;
    EXPECT_NE(client.Log().find(c.message), std::string::npos) << client.Log();
  }
}

TEST_F(FennicTest, MissingSettingsEndTheRunWithStatusOneAndTheReason) {
  TempFolder content;
  // The scene layout is supplied, so that the settings file is what the start-up fails on.
  content.Write("scenes/UIRoot.layout.json", ReadFile(SourceDir() / "content/scenes/UIRoot.layout.json"));
  // The second list holds environment settings for the child process; this one points the client's
  // content at the sparse folder.
  FennicProcess client({"--headless", "--data-dir", (folder / "client").string(), "--frames", "600"},
                       {"FENNIC_CONTENT_DIR=" + content.path().string()});
  EXPECT_EQ(client.Wait(), 1) << client.Log();
  EXPECT_NE(client.Log().find("cannot start: "), std::string::npos) << client.Log();
  EXPECT_NE(client.Log().find("AppSettings.json"), std::string::npos) << client.Log();
}

TEST_F(FennicTest, ASecondClientOnTheSameDataFolderIsRefusedTheFirstGoesOn) {
  StartServer(fs::path(TestSupport::BinaryDir()) / "content-server");
  FennicProcess first(ClientArguments());
  ASSERT_TRUE(first.WaitForLog("login state entered after ")) << first.Log();
  FennicProcess second(ClientArguments());
  EXPECT_EQ(second.Wait(), 1) << second.Log();
  EXPECT_NE(second.Log().find("fennic: the data folder " + (folder / "client").string() + " is in use by another fennic"),
            std::string::npos)
      << second.Log();
  // The refused client opened nothing; the first one quits as usual.
  EXPECT_EQ(second.Log().find("login state"), std::string::npos) << second.Log();
  first.Terminate();
  EXPECT_EQ(first.Wait(), 0) << first.Log();
}

// A later start with --open on the folder a client holds hands the link to
// that client and ends with 0; the running client checks it as its own and
// holds only an accepted one. A later start without a link is refused.
TEST_F(FennicTest, ASecondStartHandsItsLinkToTheRunningClientAndEndsWithZero) {
  StartServer(fs::path(TestSupport::BinaryDir()) / "content-server");
  FennicProcess first(ClientArguments());
  ASSERT_TRUE(first.WaitForLog("login state entered after ")) << first.Log();
  const struct {
    std::string link;
    std::string line;  // in the running client's log
  } cases[] = {
      {"fennic://game/5", "holding fennic://game/5 until the hall takes links"},
      {"fennic://club/12", "holding fennic://club/12 until the hall takes links"},
      {"https://fennic.example/game/5", "link \"https://fennic.example/game/5\" refused"},
      {"fennic://game/" + std::string(3000, '1'), "3014 bytes is over the 2048-byte limit; dropped"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = ClientArguments();
    arguments.insert(arguments.end(), {"--open", c.link});
    FennicProcess second(arguments);
    EXPECT_EQ(second.Wait(), 0) << second.Log();
    EXPECT_EQ(second.Log().find("login state"), std::string::npos) << second.Log();
    EXPECT_TRUE(first.WaitForLog(c.line)) << c.line << "\n" << first.Log();
  }
  EXPECT_EQ(Count(first.Log(), "holding "), 2u) << first.Log();

  // Started from the desktop's menu, "--open %u" leaves a bare --open: no
  // link to hand on, so the folder in use refuses it as before.
  std::vector<std::string> bare = ClientArguments();
  bare.push_back("--open");
  FennicProcess second(bare);
  EXPECT_EQ(second.Wait(), 1) << second.Log();
  EXPECT_NE(second.Log().find("is in use by another fennic"), std::string::npos) << second.Log();

  first.Terminate();
  EXPECT_EQ(first.Wait(), 0) << first.Log();
  EXPECT_EQ(first.Log().find("[error]"), std::string::npos) << first.Log();
}

// The link socket a killed client left behind is replaced by the next one;
// it is the owner's alone and goes when the client quits. With no client
// running, a start with a link is a client of its own.
TEST_F(FennicTest, AStaleLinkSocketIsReplacedAndTheSocketGoesWithTheClient) {
  StartServer(fs::path(TestSupport::BinaryDir()) / "content-server");
  const fs::path socketFile = folder / "client" / "fennic.links";
  fs::create_directories(socketFile.parent_path());
  ASSERT_TRUE(TestSupport::LeaveStaleSocketFile(socketFile));

  std::vector<std::string> arguments = ClientArguments();
  arguments.insert(arguments.end(), {"--open", "fennic://game/8"});
  FennicProcess first(arguments);
  ASSERT_TRUE(first.WaitForLog("login state entered after ")) << first.Log();
  EXPECT_EQ(Count(first.Log(), "holding fennic://game/8 "), 1u) << first.Log();
  struct stat status {};
  ASSERT_EQ(::lstat(socketFile.c_str(), &status), 0);
  EXPECT_TRUE(S_ISSOCK(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  arguments.back() = "fennic://club/3";
  FennicProcess second(arguments);
  EXPECT_EQ(second.Wait(), 0) << second.Log();
  EXPECT_TRUE(first.WaitForLog("holding fennic://club/3 ")) << first.Log();

  first.Terminate();
  EXPECT_EQ(first.Wait(), 0) << first.Log();
  EXPECT_FALSE(fs::exists(fs::symlink_status(socketFile)));
}

// A fresh install plays one match of the first lobby entry with the
// table's bot: it signs in as a guest, passes the first-time page and the
// tutorial, pays the fee in bonus credits, plays the server's deal against
// a bot seat, submits, shows the results and closes them. Its report line
// carries the server's balances after the match: the fee gone, the match's
// 20 experience booked and, for the winner, the prize.
TEST_F(FennicTest, AutoplayPlaysAMatchWithABotAndTheServerBooksFeeExperienceAndPrize) {
  StartMatchServer();
  std::vector<std::string> arguments = ClientArguments();
  arguments.insert(arguments.end(), {"--autoplay", "1001"});
  FennicProcess client(arguments);
  ASSERT_EQ(client.Wait(120), 0) << client.Log();
  const std::string log = client.Log();
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
  EXPECT_EQ(Count(log, "RequestGame 1001 note {\"entryFee\":[{\"unit\":\"bonus_credits\",\"number\":100}]}"), 1u)
      << log;
  EXPECT_EQ(Count(log, "Fsm Ostrel Game: OnEnter"), 1u) << log;
  EXPECT_NE(log.find("UIResultsDetailsPanel: closed after the match"), std::string::npos) << log;
  const auto report = nlohmann::json::parse(client.Output());
  const std::string seqId = report["pkSeqId"];
  EXPECT_EQ(seqId.size(), 18u);
  EXPECT_TRUE(seqId.starts_with("pk"));
  EXPECT_EQ(report["status"], "completed") << client.Output();
  const int rank = report["rank"];
  ASSERT_TRUE(rank == 1 || rank == 2) << client.Output();
  EXPECT_GT(report["score"].get<int>(), 0);
  // A new account holds 10.00 bonus credits; entry 1001 costs 1.00 and
  // pays its winner 1.80.
  EXPECT_EQ(report["assets"]["bonus_credits"], 1000 - 100 + (rank == 1 ? 180 : 0)) << client.Output();
  EXPECT_EQ(report["assets"]["credits"], 0);
  EXPECT_EQ(report["assets"]["experience"], 20) << client.Output();
}

TEST_F(FennicTest, AutoplayOfAnEntryThatCannotBePlayedExitsWithStatusTwo) {
  StartMatchServer();
  for (const char* entry : {"424242", "3001"}) {  // no such entry; locked at level 3
    SCOPED_TRACE(entry);
    std::vector<std::string> arguments = ClientArguments();
    arguments.insert(arguments.end(), {"--autoplay", entry});
    FennicProcess client(arguments);
    EXPECT_EQ(client.Wait(60), 2) << client.Log();
    EXPECT_TRUE(client.Output().empty());
  }
}

}  // namespace
