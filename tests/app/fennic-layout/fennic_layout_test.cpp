// fennic-layout from outside: its command line, the headless preview of a
// shipped layout, and an edit script whose saved file fennic-table plays.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/sdl/png_file.h"
#include "tests/support/server_process.h"
#include "tests/support/temp_folder.h"
#include "tools/layout_editor/layout_editor_screen.h"

namespace {

using Tessary::Controller::LayoutEditorScreen;

// Runs the layout editor as a child process and judges it by its exit status, its output and log,
// and the files it leaves behind. Program carries out each run, Shipped names the content files
// that go in, and Point turns the screen's design points into the words of an edit script. Tests
// that save work on copies in a temporary folder, so the shipped layouts stay as they are. The
// last test hands the saved file to fennic-table, which ties the two programs together.
struct ProgramRun {
  int status = -1;
  std::string out;
};

// Runs a program of the build with `arguments`, its standard error in `errors` when given.
ProgramRun Program(const std::string& name, const std::string& arguments, const std::string& errors = "/dev/null",
            const std::string& environment = "") {
  // The status keeps its -1 when the pipe cannot be opened, so a run that never started cannot
  // pass for one that exited.
  ProgramRun run;
  // The shell takes a leading NAME=value as a setting for this one command, which is why the
  // environment stands before the program's path. The words are not quoted, so paths must hold no
  // spaces.
  const std::string command =
      environment + " " + TestSupport::BinaryDir() + "/bin/" + name + " " + arguments + " 2>" + errors;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) run.out.append(buffer, read);
  // pclose waits for the child and closes the pipe, so the output is read to its end first; closed
  // earlier, the pipe would break under a program that is still writing.
  const int raw = ::pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

std::string Shipped(const std::string& relative) { return std::string(FENNIC_TEST_SOURCE_DIR) + "/content/" + relative; }

// The casts cut toward zero, 12.9 to 12 and -12.9 to -12, so a scripted point may lie almost one
// unit off the exact one on each axis.
std::string Point(Platform::Vector2 at) {
  return std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y));
}

TEST(FennicLayout, AnswersHelpAndVersionAndRefusesABadCommandLine) {
  const ProgramRun help = Program("fennic-layout", "--help");
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can match only at the very start, so the usage line has to
  // come first in the output.
  EXPECT_EQ(help.out.rfind("usage: fennic-layout", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--preview ID"), std::string::npos);
  const ProgramRun version = Program("fennic-layout", "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "fennic-layout 1.0.0\n");

  TestSupport::TempFolder folder;
  const std::string bad = folder.Write("bad.script", "tap here\n").string();
  const std::string other = folder.Write("mine.json", "{}").string();
  // In order: an unknown flag, no file at all, a JSON file that is only an empty object, a preview
  // without --headless, and a script whose tap has a word where its coordinates belong.
  for (const std::string& arguments : {std::string("--headless --frobnicate " + Shipped("layouts/TripeaksLayouts.json")),
                                       std::string("--headless"), std::string("--headless " + other),
                                       std::string("--preview 1 " + Shipped("layouts/TripeaksLayouts.json")),
                                       std::string("--headless --script " + bad + " " +
                                                   Shipped("layouts/TripeaksLayouts.json"))}) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(Program("fennic-layout", arguments).status, 2);
  }
}

TEST(FennicLayout, AHeadlessPreviewOfAShippedLayoutShowsItsCardsInTheDataFolder) {
  TestSupport::TempFolder folder;
  const std::string file = Shipped("layouts/TripeaksLayouts.json");
  const ProgramRun run = Program("fennic-layout", "--headless --preview 1 --data-dir " + folder.path().string() + " " + file);
  ASSERT_EQ(run.status, 0);
  const std::filesystem::path picture = folder / "LayoutPreviews/Preview_1.png";
  EXPECT_EQ(run.out, picture.string() + "\n");
  Platform::Result<Platform::RgbaImage> image = Platform::ReadPng(picture.string());
  ASSERT_TRUE(image) << image.error();
  // The default surface is half the design size: the canvas is 621 x 700
  // pixels, the layout's origin at its centre. Slot 28 lies at (-368, 383),
  // a front-row slot at (61.3, 143); nothing lies at (0, -400).
  auto at = [&](float x, float y) { return image->At(static_cast<int>(310.5f + x / 2), static_cast<int>(350.0f - y / 2)); };
  // The samples below are only meaningful at this size, so a wrong one ends the test. Slot 28 at
  // (-368, 383) is sampled at x = 310.5 - 184 = 126 and y = 350 - 191.5 = 158, both cut to whole
  // pixels; the empty point (0, -400) gives (310, 550) and serves as the canvas colour to compare
  // with.
  ASSERT_EQ(image->width, 621);
  ASSERT_EQ(image->height, 700);
  const Platform::Rgba8 canvas = at(0, -400);
  EXPECT_NE(at(-368, 383), canvas);
  EXPECT_NE(at(61, 143), canvas);
  EXPECT_NE(at(61, 143), at(-368, 383)) << "covered and open cards are told apart";
  // Layout y grows upward, so this is pixel row 108, 50 rows above the centre of slot 28 and
  // already beyond the card's edge.
  EXPECT_EQ(at(-368, 383 + 100), canvas);

  // The command line is well formed here and the preview itself fails, hence 1 and not the 2 of a
  // bad command line.
  EXPECT_EQ(Program("fennic-layout", "--headless --preview 9 --data-dir " + folder.path().string() + " " + file).status, 1);
}

TEST(FennicLayout, ARefusedSaveEndsTheRunWithStatusOneAndLeavesTheFileAlone) {
  TestSupport::TempFolder folder;
  const std::string original = TestSupport::ReadFile(Shipped("layouts/TripeaksLayouts.json"));
  // The editor saves over the file it was given, so it gets a copy, and the original text is kept
  // for the comparison at the end.
  const std::string file = folder.Write("TripeaksLayouts.json", original).string();
  // A new layout has no slots, which no table deals.
  const std::string script = folder.Write("save.script", "tap " + Point(LayoutEditorScreen::DesignPoint("New")) +
                                                             "\ntap " + Point(LayoutEditorScreen::DesignPoint("Save")) +
                                                             "\nframes 1\n")
                                 .string();
  const std::string log = (folder / "editor.log").string();
  EXPECT_EQ(Program("fennic-layout", "--headless --script " + script + " " + file, log).status, 1);
  // Status 1 could have other causes; the log shows that the save was refused for the empty layout
  // that the tap on New made.
  EXPECT_NE(TestSupport::ReadFile(log).find("TripeaksLayouts layout 4: it has no slots"), std::string::npos)
      << TestSupport::ReadFile(log);
  EXPECT_EQ(TestSupport::ReadFile(file), original);
}

TEST(FennicLayout, AnEditScriptSavesALayoutThatTheTablePlays) {
  TestSupport::TempFolder content;
  // The folder mirrors the shipped content's tables and layouts, because fennic-table later takes
  // it as its whole content folder. copy_file does not create missing parent folders.
  std::filesystem::create_directories(content / "tables");
  std::filesystem::copy_file(Shipped("tables/tripeaks.layout.json"), content / "tables/tripeaks.layout.json");
  const std::string file =
      content.Write("layouts/TripeaksLayouts.json", TestSupport::ReadFile(Shipped("layouts/TripeaksLayouts.json")))
          .string();
  // The order matters: the id has to be entered before Load, and a slot is tapped before it is
  // dragged or removed. The added slot is picked up at (0, 500), and the tap at (490, 223) selects
  // slot 19.
  const std::string script = content.Write("edit.script",
                                           "# layout 3: add a slot, move it down, remove slot 19, save\n"
                                           "tap " + Point(LayoutEditorScreen::DesignPoint("LayoutId")) + "\n"
                                           "type 3\n"
                                           "key Return\n"
                                           "tap " + Point(LayoutEditorScreen::DesignPoint("Load")) + "\n"
                                           "tap " + Point(LayoutEditorScreen::DesignPoint("Add")) + "\n"
                                           "tap " + Point(LayoutEditorScreen::DesignPointOfSlot({0, 500})) + "\n"
                                           "drag " + Point(LayoutEditorScreen::DesignPointOfSlot({0, 500})) + " " +
                                               Point(LayoutEditorScreen::DesignPointOfSlot({0, -300})) + " 0.5\n"
                                           "tap " + Point(LayoutEditorScreen::DesignPointOfSlot({490, 223})) + "\n"
                                           "tap " + Point(LayoutEditorScreen::DesignPoint("Remove")) + "\n"
                                           "tap " + Point(LayoutEditorScreen::DesignPoint("Save")) + "\n"
                                           "frames 2\n")
                                   .string();
  const std::string log = (content / "editor.log").string();
  const ProgramRun edit = Program("fennic-layout", "--headless --script " + script + " --data-dir " +
                                                content.path().string() + " " + file, log);
  ASSERT_EQ(edit.status, 0) << TestSupport::ReadFile(log);
  ASSERT_NE(TestSupport::ReadFile(log).find("Layouts saved."), std::string::npos) << TestSupport::ReadFile(log);

  const nlohmann::json saved = nlohmann::json::parse(TestSupport::ReadFile(file));
  const nlohmann::json& layout = saved["layouts"][2];
  // The index 2 only says third in the file; the id check makes sure that this is the edited
  // layout before its slots are judged.
  ASSERT_EQ(layout["id"], 3);
  std::vector<int> ids;
  for (const nlohmann::json& slot : layout["slots"]) {
    ids.push_back(slot["id"].get<int>());
    if (slot["id"] == 31) {
      // The tolerance takes up what Point cuts off when it writes the drag's ends as whole
      // numbers.
      EXPECT_NEAR(slot["position"][0].get<double>(), 0.0, 2.0);
      EXPECT_NEAR(slot["position"][1].get<double>(), -300.0, 2.0);
    }
  }
  // One slot added and one removed leave the count as it was, so the count alone would not show
  // the edit; the two searches for 31 and 19 do.
  EXPECT_EQ(ids.size(), 18u);
  EXPECT_NE(std::find(ids.begin(), ids.end(), 31), ids.end());
  EXPECT_EQ(std::find(ids.begin(), ids.end(), 19), ids.end());

  const std::string tableLog = (content / "table.log").string();
  const ProgramRun table = Program("fennic-table", "--headless --variant tripeaks --layout 3 --seed 1 --json", tableLog,
                            "FENNIC_CONTENT_DIR=" + content.path().string());
  ASSERT_EQ(table.status, 0) << TestSupport::ReadFile(tableLog);
  EXPECT_EQ(TestSupport::ReadFile(tableLog).find("refused"), std::string::npos) << TestSupport::ReadFile(tableLog);
  EXPECT_EQ(TestSupport::ReadFile(tableLog).find("not among"), std::string::npos) << TestSupport::ReadFile(tableLog);
  const nlohmann::json report = nlohmann::json::parse(table.out);
  // It stays 0 when no pile has the layout's type, so a missing pile fails the count below. The 18
  // cards are one for each saved slot.
  std::size_t layoutCards = 0;
  for (const nlohmann::json& pile : report["piles"])
    if (pile["type"] == "DECK_TYPE_TRIPEAKS") layoutCards = pile["cards"].size();
  EXPECT_EQ(layoutCards, 18u) << report.dump();
}

}  // namespace
