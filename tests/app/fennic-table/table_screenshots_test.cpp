// Each table, and the practice menu, drawn headless at three window sizes
// matches its golden picture (tests/app/fennic-table/goldens/; regenerate
// with scripts/update-goldens after a deliberate change of the look).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/screenshot_check.h"
#include "tests/support/temp_folder.h"

namespace {

// Draws every table and the menu with the real program and compares each picture with the golden
// of the same name. RunTable gives only the exit status, since the picture is the result that
// counts. Fixed seeds keep the deals the same from run to run.
const std::string kBinary = FENNIC_TEST_BINARY_DIR;
const std::filesystem::path kGoldens = std::filesystem::path(FENNIC_TEST_SOURCE_DIR) / "tests/app/fennic-table/goldens";

int RunTable(const std::string& arguments) {
  // Standard error is sent after standard output, so both are dropped; the order of the two
  // redirections matters.
  const std::string command = kBinary + "/bin/fennic-table --headless " + arguments + " >/dev/null 2>&1";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(TableScreenshots, EveryTableAndTheMenuLookAsTheirGoldensAtThreeSizes) {
  TestSupport::TempFolder folder;
  const struct {
    const char* name;
    const char* arguments;
  } tables[] = {
      {"klondike", "--variant klondike --seed 7 --instant"},
      {"klondike-one", "--variant klondike --rule one --seed 7 --instant"},
      {"tripeaks", "--variant tripeaks --seed 7 --instant"},
      {"pyramid", "--variant pyramid --seed 7 --instant"},
      {"spider", "--variant spider --suits 2 --seed 7 --instant"},
      {"freecell", "--variant freecell --seed 7 --instant"},
      {"menu", "--menu"},
  };
  for (const auto& table : tables)
    for (const char* size : {"360x640", "414x736", "800x600"}) {
      // The name, such as klondike-one-360x640, ties the drawn picture to its golden and marks a
      // failure's trace.
      const std::string name = std::string(table.name) + "-" + size;
      SCOPED_TRACE(name);
      const std::filesystem::path actual = folder / (name + ".png");
      // A failed run ends the test, as there is no picture to compare, while a mismatch below lets
      // the other pictures be checked too.
      ASSERT_EQ(RunTable(std::string(table.arguments) + " --size " + size + " --screenshot " + actual.string()), 0);
      EXPECT_TRUE(TestSupport::MatchesGolden(actual, kGoldens / (name + ".png"),
                                             std::filesystem::path(kBinary) / "screenshot-failures"));
    }
}

}  // namespace
