// fennic-table from outside, as the server's bots and scripts run it: the
// report of a small moves file, the seeds' deals, the score bound, the
// bot's always-set total, and the exit status of refused input.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/server_process.h"
#include "tests/support/temp_folder.h"

namespace {

using Json = nlohmann::json;

// Plays fennic-table through the shell and checks its exit status, the JSON report it prints, and
// the pictures and saved games it leaves. Table makes the headless runs; Window makes those that
// need an open window, on SDL's dummy driver. Both hand back a TableRun, whose report is filled
// only when the program exits with 0 and was asked for JSON, so tests check the status before they
// read the report. In Klondike reports the piles 4 to 10 are the columns, 11 is the waste and 12
// the stock.
struct TableRun {
  int status = -1;
  std::string out;
  Json report;
};

// `environment`: variable settings put before the program ("HOME=/x").
TableRun Table(const std::string& arguments, const std::string& environment = {}) {
  TableRun run;
  // Every run is headless: the tests never open a window.
  const std::string command = (environment.empty() ? "" : environment + " ") + TestSupport::BinaryDir() +
                              "/bin/fennic-table --headless " + arguments + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) run.out.append(buffer, read);
  // pclose gives a wait status, not an exit code: only a normal exit has a code to unpack, and
  // anything else becomes -1.
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  // With exceptions turned off, malformed JSON gives a discarded value instead of a throw. It is
  // not an object, so a test can fail with the raw output in its message.
  if (run.status == 0 && arguments.find("--json") != std::string::npos) run.report = Json::parse(run.out, nullptr, false);
  return run;
}

// Card object i shows card i: column tops KD, JD, 8D, 4D, QC, 6C, QH; the
// stock draws JH, 10H, 9H first.
std::string IdentityDeal(const TestSupport::TempFolder& folder) {
  std::string numbers;
  // Thirteen numbers to a line: the newline follows 12, 25, 38 and 51, a space the others.
  for (int i = 0; i < 52; ++i) numbers += std::to_string(i) + (i % 13 == 12 ? "\n" : " ");
  return folder.Write("identity.deal", numbers).string();
}

// Cards come bottom first, so back() is the top of a pile. A number is suit times 13 plus rank
// minus 1, with the suits in the order spades, hearts, clubs, diamonds and the ace as rank 1: 45 =
// 3 * 13 + 6 is 7D, and 35 = 2 * 13 + 9 is 10C.
std::vector<int> Cards(const Json& pile) {
  std::vector<int> cards;
  for (const Json& card : pile["cards"]) cards.push_back(card["n"].get<int>());
  return cards;
}

TEST(FennicTable, ReportsTheTableAfterASmallMovesFileWithTheRefusedCommandsAndTheirLines) {
  TestSupport::TempFolder folder;
  const std::string moves = folder.Write("game.moves",
                                         "# a short game\n"
                                         "move 10 1 4   # QH onto KD: both red\n"
                                         "move 8 1 4\n"
                                         "stock\n"
                                         "\n"
                                         "move 11 1 8   # 9H onto JC\n"
                                         "tap 11\n"
                                         "undo\n"
                                         "wait 2\n")
                                .string();
  const TableRun run = Table("--variant klondike --deal " + IdentityDeal(folder) + " --moves " + moves + " --json");
  // A refused move does not fail the run: the script goes on after it, the status stays 0, and the
  // refusal is listed in the report's errors.
  ASSERT_EQ(run.status, 0);
  ASSERT_TRUE(run.report.is_object()) << run.out;
  const Json& report = run.report;
  EXPECT_EQ(report["variant"], "klondike");
  EXPECT_EQ(report["rule"], "three");
  EXPECT_EQ(report["won"], false);
  EXPECT_EQ(report["ended"], false);
  // The total is null as long as the match has not ended.
  EXPECT_TRUE(report["total"].is_null());
  EXPECT_FALSE(report.contains("max_score"));
  EXPECT_EQ(report["score"], 20);
  EXPECT_EQ(report["steps"], 3);  // the move, the draw and the undo
  // The three-card game starts with 300 seconds, and the script's wait takes 2 of them.
  EXPECT_EQ(report["time_left"].get<int>(), 300 - 2);
  ASSERT_EQ(report["piles"].size(), 13u);
  EXPECT_EQ(report["piles"][4]["type"], "DECK_TYPE_BOTTOM");
  // KD is 51 = 3 * 13 + 12 and QC is 37 = 2 * 13 + 11, so the black queen from pile 8 now lies on
  // the red king.
  EXPECT_EQ(Cards(report["piles"][4]), (std::vector<int>{51, 37}));
  EXPECT_EQ(report["piles"][4]["cards"][1]["up"], true);
  EXPECT_EQ(report["piles"][11]["type"], "DECK_TYPE_WASTE");
  EXPECT_TRUE(report["piles"][11]["cards"].empty());  // the draw was undone
  // 52 cards less the 28 of the columns leave 24; the undo has put the drawn cards back.
  EXPECT_EQ(report["piles"][12]["cards"].size(), 24u);
  std::vector<int> refused;
  for (const Json& error : report["errors"]) refused.push_back(error["line"].get<int>());
  EXPECT_EQ(refused, (std::vector<int>{2, 6, 7}));
  EXPECT_EQ(report["errors"][0]["command"], "move 10 1 4");
}

TEST(FennicTable, HintCompleteAndEndNowRunFromAMovesFileAndNothingMovesOnceTheMatchHasEnded) {
  TestSupport::TempFolder folder;
  const std::string moves = folder.Write("end.moves",
                                         "hint\n"
                                         "complete      # plays the useful moves there are, as the A key does\n"
                                         "endnow\n"
                                         "move 8 1 4\n"
                                         "wait 1\n")
                                .string();
  const TableRun run = Table("--variant klondike --deal " + IdentityDeal(folder) + " --moves " + moves + " --json");
  ASSERT_EQ(run.status, 0);
  const Json& report = run.report;
  EXPECT_EQ(report["ended"], true);
  EXPECT_GT(report["steps"].get<int>(), 0);
  // Without --score-per-second, each second left adds 2 to the score once the match has ended.
  EXPECT_EQ(report["total"].get<int>(), report["score"].get<int>() + 2 * report["time_left"].get<int>());
  ASSERT_EQ(report["errors"].size(), 1u);
  EXPECT_EQ(report["errors"][0]["line"], 4);
  EXPECT_EQ(report["errors"][0]["error"], "the match has ended");
}

TEST(FennicTable, AHeadlessRunDrawsItsLastFrameIntoTheScreenshot) {
  TestSupport::TempFolder folder;
  const std::string picture = (folder / "table.png").string();
  ASSERT_EQ(Table("--variant klondike --seed 3 --instant --screenshot " + picture).status, 0);
  std::FILE* file = std::fopen(picture.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  unsigned char header[8] = {};
  EXPECT_EQ(std::fread(header, 1, sizeof(header), file), sizeof(header));
  // Seeking to the end makes ftell return the file's size.
  std::fseek(file, 0, SEEK_END);
  EXPECT_GT(std::ftell(file), 10000);  // a drawn table, not an empty picture
  std::fclose(file);
  // A PNG file opens with a byte that is not a letter, so the readable part of its signature
  // starts at index 1.
  EXPECT_EQ(header[1], 'P');
  EXPECT_EQ(header[2], 'N');
  EXPECT_EQ(header[3], 'G');
}

TEST(FennicTable, SizeSetsTheSurfaceAndTheTableFitsItWhateverItsShape) {
  const struct {
    const char* size;
    unsigned width, height;
  } cases[] = {{"800x600", 800, 600}, {"600x1000", 600, 1000}, {"1280x720", 1280, 720}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.size);
    TestSupport::TempFolder folder;
    const std::string picture = (folder / "table.png").string();
    ASSERT_EQ(Table(std::string("--variant tripeaks --seed 3 --instant --size ") + each.size + " --screenshot " + picture)
                  .status,
              0);
    std::FILE* file = std::fopen(picture.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    // 24 bytes reach just to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then the width at 16 and the height at 20.
    unsigned char header[24] = {};
    EXPECT_EQ(std::fread(header, 1, sizeof(header), file), sizeof(header));
    std::fclose(file);
    // The PNG header's first chunk holds the width and the height, big-endian.
    auto word = [&header](int at) {
      // Each byte is widened to unsigned before its shift, so the top one cannot run into a sign
      // bit. A width of 800 is stored as 0, 0, 3, 32, which gives 3 * 256 + 32.
      return (unsigned{header[at]} << 24) | (unsigned{header[at + 1]} << 16) | (unsigned{header[at + 2]} << 8) |
             unsigned{header[at + 3]};
    };
    EXPECT_EQ(word(16), each.width);
    EXPECT_EQ(word(20), each.height);
  }
  // No height, a zero width, an empty height, no numbers at all, and a width that is too large.
  for (const char* bad : {"800", "0x600", "800x", "axb", "99999x600"})
    EXPECT_EQ(Table(std::string("--variant klondike --seed 1 --size ") + bad).status, 2) << bad;
}

TEST(FennicTable, ASeedDealsThePinnedGeneratorsCards) {
  // These cards fix what a seed means: a change to the generator or to the order of dealing shows
  // up here, and would also give players other cards for the same seed.
  struct Pinned {
    int seed;
    std::vector<int> columnTops;
    int stockTop;
  };
  // 7D 2D 8S 3D QD 7S 10D / 10C;  9C 2S 8D 5H 2C JD AH / 4C;  10S 4C QH 10C 10H 6H 8S / 2C
  const Pinned pinned[] = {
      {1, {45, 40, 7, 41, 50, 6, 48}, 35},
      {2, {34, 1, 46, 17, 27, 49, 13}, 29},
      {3, {9, 29, 24, 35, 22, 18, 7}, 27},
  };
  for (const Pinned& each : pinned) {
    const TableRun run = Table("--variant klondike --seed " + std::to_string(each.seed) + " --instant --json");
    ASSERT_EQ(run.status, 0);
    std::vector<int> tops;
    // Columns are read from left to right, in the order in which columnTops lists them.
    for (int pile = 4; pile <= 10; ++pile) tops.push_back(Cards(run.report["piles"][pile]).back());
    EXPECT_EQ(tops, each.columnTops) << "seed " << each.seed;
    EXPECT_EQ(Cards(run.report["piles"][12]).back(), each.stockTop) << "seed " << each.seed;
  }
}

TEST(FennicTable, TheScoreBoundCountsEveryPaymentTheUndosAndTheWholeClock) {
  struct Case {
    std::string flags;
    int bound;
  };
  // The clock is 300 seconds under the default three-card rule and 180 under the one-card rule.
  // The bounds come to 6240 + 300 + 600 = 7140, then 6900 with the shorter clock, and 8040 at 5
  // points a second.
  const Case cases[] = {
      {"", 52 * 120 + 3 * 100 + 300 * 2},
      {"--rule one", 52 * 120 + 3 * 100 + 180 * 2},
      {"--score-per-second 5", 52 * 120 + 3 * 100 + 300 * 5},
  };
  for (const Case& each : cases) {
    const TableRun run = Table("--variant klondike --seed 7 --instant --json --max-score " + each.flags);
    ASSERT_EQ(run.status, 0) << each.flags;
    EXPECT_EQ(run.report["max_score"], each.bound) << each.flags;
  }
}

TEST(FennicTable, TheBotAlwaysEndsTheMatchSoItsTotalIsSet) {
  for (int seed : {1, 22}) {
    // Table already adds --headless, so the program sees the flag twice here and has to accept
    // that.
    const TableRun run = Table("--variant klondike --seed " + std::to_string(seed) + " --bot --instant --headless --json "
                          "--score-per-second 3 --think 2 --max-score");
    ASSERT_EQ(run.status, 0);
    const Json& report = run.report;
    EXPECT_EQ(report["ended"], true) << seed;
    // The total would be null if the bot stopped without ending the match, and get<int> throws on
    // null, so the type is checked first.
    ASSERT_TRUE(report["total"].is_number()) << seed;
    EXPECT_EQ(report["total"].get<int>(), report["score"].get<int>() + 3 * report["time_left"].get<int>()) << seed;
    // A real game must stay within the bound that --max-score reports for the same flags.
    EXPECT_LE(report["total"].get<int>(), report["max_score"].get<int>()) << seed;
  }
}

TEST(FennicTable, SpiderPlaysTheSuitsOfItsFlag) {
  const TableRun run = Table("--variant spider --suits 1 --seed 7 --bot --instant --headless --json");
  ASSERT_EQ(run.status, 0);
  const Json& report = run.report;
  EXPECT_EQ(report["variant"], "spider");
  EXPECT_EQ(report["rule"], "1 suit");
  EXPECT_EQ(report["ended"], true);
  ASSERT_TRUE(report["total"].is_number());
  EXPECT_EQ(report["total"].get<int>(), report["score"].get<int>() + 2 * report["time_left"].get<int>());
  EXPECT_EQ(Table("--variant spider --suits 4 --seed 7 --json").report["rule"], "4 suits");
  // A count that Spider does not offer, a word in place of a number, and the flag on a table that
  // has no choice of suits.
  for (const char* flags : {"--variant spider --suits 3", "--variant spider --suits two", "--variant klondike --suits 2"})
    EXPECT_EQ(Table(std::string(flags) + " --seed 7 --json").status, 2) << flags;
}

TEST(FennicTable, RefusedDealsMalformedMovesAndBadFlagsExitWithStatusTwo) {
  TestSupport::TempFolder folder;
  // This gives 52 numbers, 0 0 2 3 up to 51, with card 1 missing: the count is right, so only a
  // check for repeated cards can refuse it.
  std::string duplicate = "0 0";
  for (int i = 2; i < 52; ++i) duplicate += " " + std::to_string(i);
  const std::string deals[] = {folder.Write("duplicate.deal", duplicate).string(),
                               folder.Write("short.deal", "0 1 2 3").string(),
                               folder.Write("words.deal", "zero one two").string()};
  for (const std::string& deal : deals)
    EXPECT_EQ(Table("--variant klondike --deal " + deal + " --json").status, 2) << deal;
  // An unknown command makes the whole file malformed and the run ends with 2, unlike a
  // well-formed move that the rules refuse, which is only listed in the report.
  const std::string moves = folder.Write("bad.moves", "stock\njump 3\n").string();
  EXPECT_EQ(Table("--variant klondike --seed 1 --moves " + moves + " --json").status, 2);
  EXPECT_EQ(Table("--variant klondike --seed 1 --rule four --json").status, 2);
  EXPECT_EQ(Table("--variant pinochle --seed 1 --json").status, 2);
  EXPECT_EQ(Table("--variant klondike --json").status, 2);  // neither a deal nor a seed
}

TEST(FennicTable, AGameInPlayIsSavedOnLeavingAndResumesWhereItWas) {
  TestSupport::TempFolder folder;
  const std::string data = (folder / "data").string();
  // The draws, the tap and the wait take piles, steps and clock away from those of a new deal, so
  // a resume that simply dealt again would not match.
  const std::string moves = folder.Write("few.moves", "stock\nstock\ntap 11\nstock\nwait 4\n").string();
  const TableRun played = Table("--variant klondike --seed 6 --moves " + moves + " --data-dir " + data + " --json");
  ASSERT_EQ(played.status, 0);
  // No seed is given, so the cards can come only from the game stored in the data folder.
  const TableRun resumed = Table("--variant klondike --resume --data-dir " + data + " --json");
  ASSERT_EQ(resumed.status, 0);
  for (const char* field : {"piles", "score", "steps", "time_left", "rule"})
    EXPECT_EQ(resumed.report[field], played.report[field]) << field;

  // Each of these contradicts the store or itself: a resume together with a new deal, a table with
  // no stored game, and a rule other than that of the stored game.
  EXPECT_EQ(Table("--variant klondike --resume --seed 6 --data-dir " + data).status, 2);
  EXPECT_EQ(Table("--variant tripeaks --resume --data-dir " + data).status, 2) << "no TriPeaks game is stored";
  EXPECT_EQ(Table("--variant klondike --rule one --resume --data-dir " + data).status, 2) << "a three-card game";
}

TEST(FennicTable, AHeadlessRunWithoutADataFolderStoresNothing) {
  TestSupport::TempFolder folder;
  const std::string moves = folder.Write("few.moves", "stock\nstock\n").string();
  // Neither folder exists beforehand, so if either is there after the run, the program has created
  // it.
  const std::string home = "HOME=" + (folder / "home").string() + " XDG_DATA_HOME=" + (folder / "xdg").string();
  ASSERT_EQ(Table("--variant klondike --seed 6 --moves " + moves + " --json", home).status, 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "home"));
  EXPECT_FALSE(std::filesystem::exists(folder / "xdg"));
}

TEST(FennicTable, TheMenuShowsATilePerTableAndTakesNoTableFlags) {
  TestSupport::TempFolder folder;
  const std::string picture = (folder / "menu.png").string();
  ASSERT_EQ(Table("--menu --size 414x736 --screenshot " + picture).status, 0);
  std::ifstream file(picture, std::ios::binary);
  // The extra parentheses around the first iterator keep the line from being read as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The header is indexed up to byte 23 below, so a shorter file must end the test here.
  ASSERT_GT(bytes.size(), 24u);
  // The PNG header's width and height, big-endian, after the signature and the chunk head.
  auto number = [&bytes](std::size_t at) {
    // char may be signed, so each byte goes through unsigned char first. 414 is stored as 0, 0, 1,
    // 158, and a signed 158 would turn into -98 and spoil the sum.
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  EXPECT_EQ(number(16), 414);
  EXPECT_EQ(number(20), 736);
  EXPECT_GT(bytes.size(), 20000u) << "six tiles with their pictures, not an empty screen";
  for (const char* flags : {"--menu --variant klondike", "--menu --seed 3", "--menu --bot", "--menu --frames 0"}) {
    SCOPED_TRACE(flags);
    EXPECT_EQ(Table(flags).status, 2);
  }
}

TEST(FennicTable, AHeadlessRunStillNeedsADealAndTheHelpNamesEveryFlag) {
  EXPECT_EQ(Table("--variant klondike").status, 2) << "only a window continues a game by itself";
  // A seed and a deal file exclude each other.
  EXPECT_EQ(Table("--variant klondike --seed 1 --deal x").status, 2);
  const TableRun help = Table("--help");
  ASSERT_EQ(help.status, 0);
  for (const char* flag : {"--menu", "--cells", "--difficulty", "--suits", "--size", "--data-dir", "--resume",
                           "--no-settle", "--frames"})
    EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
}

// A window on SDL's dummy driver, closed after `seconds` as a person closes
// it (SDL turns the SIGTERM into the window's quit). The result does not
// hang on the moment: the moves are made before the window plays on.
TableRun Window(const std::string& arguments, int seconds) {
  TableRun run;
  // On its own, timeout would report 124 after it stops a program; --preserve-status passes on the
  // program's own status, which the tests expect to be 0. The driver setting is inherited by the
  // program that timeout starts.
  const std::string command = "SDL_VIDEODRIVER=dummy timeout --preserve-status -s TERM " + std::to_string(seconds) +
                              " " + TestSupport::BinaryDir() + "/bin/fennic-table " + arguments + " --json 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) run.out.append(buffer, read);
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  if (run.status == 0) run.report = Json::parse(run.out, nullptr, false);
  return run;
}

// Each Window call lasts about its three seconds, so this test is slow by design. The calls share
// one data folder and depend on their order: the second continues what the first left there.
TEST(FennicTable, AWindowClosedMidGameKeepsItAndAWindowWithoutADealContinuesIt) {
  TestSupport::TempFolder folder;
  const std::string data = " --data-dir " + (folder / "data").string();
  const std::string moves = folder.Write("two.moves", "stock\nstock\n").string();
  const TableRun closed = Window("--variant klondike --seed 4 --moves " + moves + data, 3);
  ASSERT_EQ(closed.status, 0);
  ASSERT_EQ(closed.report["steps"], 2);
  // Neither --resume nor a seed is given: a window, unlike a headless run, picks up the stored
  // game by itself.
  const TableRun continued = Window("--variant klondike" + data, 3);
  ASSERT_EQ(continued.status, 0);
  EXPECT_EQ(continued.report["steps"], 2);
  EXPECT_EQ(continued.report["piles"], closed.report["piles"]);

  // The stored Klondike game must not stop or enter a Spider table; its 0 steps show a new deal.
  const TableRun fresh = Window("--variant spider --suits 1" + data, 3);
  ASSERT_EQ(fresh.status, 0) << "no Spider game is kept: a new deal";
  EXPECT_EQ(fresh.report["steps"], 0);
}

}  // namespace
