// Every program's shared command line: --help and --version on standard
// output with status 0, a wrong flag on standard error with status 2 before
// anything opens, and content nowhere to be found as one error with status 2.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/server_process.h"
#include "tests/support/temp_folder.h"

namespace {

using TestSupport::RunProgram;

const char* const kPrograms[] = {"fennic", "fennic-server", "fennic-table", "fennic-pack", "fennic-demo"};

std::string Binary(const std::string& program) { return TestSupport::BinaryDir() + "/bin/" + program; }

// No display: a program that got as far as opening a window would fail
// differently, so a clean status 2 shows it stopped before.
const TestSupport::RunOptions kNoDisplay{{}, {"DISPLAY", "WAYLAND_DISPLAY"}, 30};

TEST(ProgramCommandLine, HelpAndVersionGoToStandardOutputWithStatusZero) {
  for (const char* program : kPrograms) {
    SCOPED_TRACE(program);
    const auto help = RunProgram(Binary(program), {"--help"}, kNoDisplay);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: " + std::string(program) + " ", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--resource-dir DIR"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos);
    EXPECT_EQ(help.err, "");

    const auto version = RunProgram(Binary(program), {"--version"}, kNoDisplay);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string(program) + " 1.0.0\n");
    EXPECT_EQ(version.err, "");

    // --help wins wherever it stands, even after flags the program needs.
    const auto late = RunProgram(Binary(program), {"--headless", "--help"}, kNoDisplay);
    EXPECT_EQ(late.status, 0) << late.err;
  }
}

TEST(ProgramCommandLine, AWrongFlagPrintsTheErrorAndTheUsageOnStandardErrorWithStatusTwo) {
  struct Case {
    const char* program;
    std::vector<std::string> arguments;
    std::string error;
  };
  const Case cases[] = {
      {"fennic", {"--no-such-flag"}, "unknown flag --no-such-flag"},
      {"fennic", {"--frames", "0"}, "--frames takes a count above 0"},
      {"fennic-server", {"--no-such-flag", "x"}, "unknown flag --no-such-flag"},
      {"fennic-server", {"--port", "70000"}, "bad port 70000"},
      {"fennic-table", {"--no-such-flag"}, "unknown argument \"--no-such-flag\""},
      // A window without a deal continues the saved game; a headless run needs one.
      {"fennic-table", {"--variant", "klondike", "--headless"}, "give exactly one of --deal and --seed"},
      {"fennic-pack", {"--out"}, "--out needs a value"},
      {"fennic-pack", {"--no-such-flag", "x"}, "unknown flag --no-such-flag"},
      {"fennic-demo", {"--no-such-flag"}, "unknown flag --no-such-flag"},
      {"fennic-demo", {"--scene", "hall"}, "--scene takes cards or panels"},
      {"fennic-table", {"--resource-dir"}, "--resource-dir needs a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.error);
    const auto run = RunProgram(Binary(c.program), c.arguments, kNoDisplay);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(std::string(c.program) + ": " + c.error + "\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("usage: " + std::string(c.program)), std::string::npos) << run.err;
  }
}

TEST(ProgramCommandLine, ContentThatIsNowhereIsOneErrorNamingThePlacesWithStatusTwo) {
  // A resource folder and a content folder that do not exist; the build
  // tree still holds everything, so each program runs as a copy outside it.
  TestSupport::TempFolder folder;
  struct Case {
    const char* program;
    std::vector<std::string> arguments;
    const char* missing;
  };
  const Case cases[] = {
      {"fennic", {"--headless", "--frames", "1"}, "the authored content"},
      {"fennic-table", {"--variant", "klondike", "--seed", "1", "--headless"}, "the authored content"},
      {"fennic-demo", {"--headless"}, "the generated art and sounds"},
      {"fennic-server", {"--port", "0"}, "the content-server folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const auto copy = folder / "bin" / c.program;
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(Binary(c.program), copy, std::filesystem::copy_options::overwrite_existing);
    std::vector<std::string> arguments = {"--resource-dir", (folder / "nothing").string()};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto run = RunProgram(copy.string(), arguments,
                                {{}, {"FENNIC_CONTENT_DIR=" + (folder / "none" / "content").string(), "DISPLAY"}, 30});
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(std::string(c.program) + ": cannot find " + c.missing), std::string::npos) << run.err;
    for (const char* place : {"(--resource-dir)", "(FENNIC_CONTENT_DIR)", "(the install)"})
      EXPECT_NE(run.err.find(place), std::string::npos) << run.err;
    EXPECT_NE(run.err.find((folder / "share/fennic").string()), std::string::npos) << run.err;
  }
}

}  // namespace
