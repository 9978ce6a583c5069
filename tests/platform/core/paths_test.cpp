/*
 * Checks how Paths picks the data and content folders from explicit settings and environment
 * variables, and when it creates the data folder. Paths keeps its state for the whole process, as
 * does the environment, so the fixture resets the one and ScopedEnvironment restores the other.
 * Folders are made under a scratch folder.
 */
#include "platform/core/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/platform/core/scratch_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Sets (or, with nullopt, unsets) an environment variable while it lives.
class ScopedEnvironment {
 public:
  // The old value is copied into a string because setenv may invalidate what getenv returned. The
  // name is kept as a bare pointer and must outlive the object, as a literal does.
  ScopedEnvironment(const char* name, std::optional<std::string> value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  // A variable that was not set before is removed, not set to "", since the two are different
  // states.
  ~ScopedEnvironment() {
    if (_old)
      setenv(_name, _old->c_str(), 1);
    else
      unsetenv(_name);
  }
  // A copy would restore the variable a second time, possibly over a newer value.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* _name;
  std::optional<std::string> _old;
};

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override { Paths::Reset(); }
  void TearDown() override { Paths::Reset(); }
  ScratchFolder scratch;
};

TEST_F(PathsTest, DataFolderFollowsTheFlagThenXdgThenHome) {
  const fs::path home = scratch.path() / "home";
  const fs::path xdg = scratch.path() / "xdg";
  ScopedEnvironment homeVariable("HOME", home.string());
  struct Case {
    std::optional<std::string> xdgValue;
    fs::path expected;
  };
  const Case cases[] = {
      {xdg.string(), xdg / "fennic"},
      {std::nullopt, home / ".local/share/fennic"},
      {"", home / ".local/share/fennic"},
      {"relative/data", home / ".local/share/fennic"},  // relative XDG values are ignored
  };
  for (const Case& c : cases) {
    ScopedEnvironment xdgVariable("XDG_DATA_HOME", c.xdgValue);
    // Makes this pass look the folder up again under its own XDG value.
    Paths::Reset();
    EXPECT_EQ(Paths::PersistentDataPath(), c.expected) << c.xdgValue.value_or("(unset)");
    EXPECT_TRUE(fs::is_directory(c.expected));
  }

  const fs::path flag = scratch.path() / "flag" / "data";
  // There is no Reset() before this, so the flag must win even over a folder already looked up.
  Paths::SetPersistentDataPath(flag);
  EXPECT_EQ(Paths::PersistentDataPath(), flag);
}

TEST_F(PathsTest, DataFolderIsCreatedOwnerOnlyOnFirstUse) {
  const fs::path folder = scratch.path() / "a" / "b";
  Paths::SetPersistentDataPath(folder);
  EXPECT_FALSE(fs::exists(folder));  // nothing happens until someone asks
  EXPECT_EQ(Paths::PersistentDataPath(), folder);
  ASSERT_TRUE(fs::is_directory(folder));
  // The mask drops set-id and sticky bits, leaving 0700 to compare.
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);

  // An existing folder given by the player keeps its permissions.
  const fs::path existing = scratch.path() / "existing";
  fs::create_directory(existing);
  fs::permissions(existing, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  Paths::SetPersistentDataPath(existing);
  EXPECT_EQ(Paths::PersistentDataPath(), existing);
  EXPECT_EQ(fs::status(existing).permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST_F(PathsTest, ContentFolderIsSetThenLookedUp) {
  const fs::path fromEnvironment = scratch.path() / "env-content";
  fs::create_directories(fromEnvironment);
  ScopedEnvironment variable("FENNIC_CONTENT_DIR", fromEnvironment.string());
  EXPECT_EQ(Paths::ContentPath(), fromEnvironment);
  // The variable is still set here, so the explicit path must take precedence. It is returned
  // although the folder does not exist.
  Paths::SetContentPath(scratch.path() / "set");
  EXPECT_EQ(Paths::ContentPath(), scratch.path() / "set");
}

}  // namespace
}  // namespace Platform
