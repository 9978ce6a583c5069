// `cmake --install` into a fresh prefix, then the installed programs run
// from another folder, with nothing pointing them at the build tree.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/server_process.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using TestSupport::RunProgram;

// Nothing that would lead an installed program back to the build.
const std::vector<std::string> kClean = {"FENNIC_CONTENT_DIR", "FENNIC_BINARY_DIR", "FENNIC_SOURCE_DIR", "DISPLAY",
                                         "WAYLAND_DISPLAY"};

class InstallTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix = new TestSupport::TempFolder();
    const auto run = RunProgram(FENNIC_CMAKE_COMMAND,
                                {"--install", TestSupport::BinaryDir(), "--prefix", prefix->path().string()},
                                {{}, {}, 120});
    installStatus = run.status;
    installLog = run.out + run.err;
  }
  static void TearDownTestSuite() {
    delete prefix;
    prefix = nullptr;
  }
  void SetUp() override { ASSERT_EQ(installStatus, 0) << installLog; }

  static fs::path Program(const char* name) { return prefix->path() / "bin" / name; }
  TestSupport::RunOptions Elsewhere(double seconds = 60) const {
    std::vector<std::string> environment = kClean;
    environment.push_back("XDG_DATA_HOME=" + (work / "xdg").string());
    return {work.path(), environment, seconds};
  }

  static TestSupport::TempFolder* prefix;
  static int installStatus;
  static std::string installLog;
  TestSupport::TempFolder work;
};

TestSupport::TempFolder* InstallTest::prefix = nullptr;
int InstallTest::installStatus = -1;
std::string InstallTest::installLog;

TEST_F(InstallTest, PutsEveryPieceUnderItsFreedesktopPlace) {
  const fs::path root = prefix->path();
  for (const char* file : {"bin/fennic", "bin/fennic-server", "bin/fennic-table", "bin/fennic-pack", "bin/fennic-demo",
                           "share/fennic/content/app/AppSettings.json", "share/fennic/content/server/settings.json",
                           "share/fennic/content/scenes/UIRoot.layout.json",
                           "share/fennic/content/fennic-demo/demo.layout.json",
                           "share/fennic/generated-content/sprites/backs.png",
                           "share/fennic/generated-content/sounds/Win.wav",
                           "share/fennic/shipped/yoo/BuildinFileManifest.json",
                           "share/applications/fennic.ostrel.desktop",
                           "share/icons/hicolor/scalable/apps/fennic.ostrel.svg",
                           "share/doc/fennic/examples/settings.json",
                           "share/doc/fennic/examples/fennic-server.service",
                           "share/doc/fennic/licences/libsdl2-2.0-0.copyright",
                           "share/doc/fennic/licences/nlohmann-json3-dev.copyright"})
    EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
  EXPECT_TRUE(fs::is_directory(root / "share/fennic/content-server/fennic"));
  // Sources that only the build reads stay out.
  EXPECT_FALSE(fs::exists(root / "share/fennic/content/generators"));
  EXPECT_FALSE(fs::exists(root / "share/fennic/content/packages"));
  const std::string desktop = TestSupport::ReadFile(root / "share/applications/fennic.ostrel.desktop");
  // The desktop opens fennic:// links with the client, which hands them on
  // to a client already running.
  EXPECT_NE(desktop.find("\nExec=fennic --open %u\n"), std::string::npos) << desktop;
  EXPECT_NE(desktop.find("\nMimeType=x-scheme-handler/fennic;\n"), std::string::npos) << desktop;
  EXPECT_NE(desktop.find("\nIcon=fennic.ostrel\n"), std::string::npos) << desktop;
}

TEST_F(InstallTest, TheInstalledTablePlaysABotGameFromAnotherFolder) {
  const auto run = RunProgram(Program("fennic-table").string(),
                              {"--variant", "klondike", "--seed", "1", "--bot", "--instant", "--headless", "--json"},
                              Elsewhere());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto report = nlohmann::json::parse(run.out);
  EXPECT_EQ(report["variant"], "klondike");
  EXPECT_TRUE(report["total"].is_number()) << run.out;
  // A table without --data-dir writes nothing, not even its data folder.
  EXPECT_FALSE(fs::exists(work / "xdg"));
}

TEST_F(InstallTest, TheInstalledClientBootsAgainstTheInstalledServer) {
  // Only the server's own data folder is given: it serves the installed
  // content-server folder and reads the installed settings.
  TestSupport::ServerProcess server({"--data-dir", (work / "server-data").string()}, {},
                                    Program("fennic-server").string());
  ASSERT_GT(server.port(), 0) << server.line();
  // --server alone: the content server is the same base plus "content".
  const auto run = RunProgram(Program("fennic").string(),
                              {"--headless", "--frames", "120", "--server", server.BaseUrl() + "/"}, Elsewhere());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("login state entered after "), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("[error]"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("[warning]"), std::string::npos) << run.err;
  // The default data folder is $XDG_DATA_HOME/fennic, held by the client's lock.
  EXPECT_TRUE(fs::is_regular_file(work / "xdg/fennic/fennic.lock"));
}

}  // namespace
