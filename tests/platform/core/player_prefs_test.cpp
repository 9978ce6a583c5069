/*
 * Checks that preferences survive a killed process, stay with the store opened first until it is
 * closed, and fall back to memory when the file cannot be used. The store is static and opens on
 * first use in the data folder of that moment, so the tests steer it by setting the path and
 * calling Close.
 */
#include "platform/core/player_prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "tests/platform/core/scratch_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // Close comes first because an open store would ignore the new folder. Nothing is opened here;
  // the first get or set in the test does that.
  void SetUp() override {
    PlayerPrefs::Close();
    Paths::SetPersistentDataPath(scratch.path());
  }
  void TearDown() override {
    PlayerPrefs::Close();
    Paths::Reset();
  }
  ScratchFolder scratch;
};

// The child sets values and says so down a pipe, then waits to be killed:
// no exit, no flush, no checkpoint. The next run must still read them.
TEST_F(PlayerPrefsTest, ValuesSetBeforeTheProcessIsKilledAreReadByTheNextRun) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  // SetUp closed the store and the parent does not touch it until the child is dead, so no open
  // store is shared across the fork.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    PlayerPrefs::SetInt("gamemusic", 0);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("serverurl", "http://127.0.0.1:8081/");
    PlayerPrefs::SetInt("deleted", 1);
    PlayerPrefs::DeleteKey("deleted");
    const char done = PlayerPrefs::GetInt("gamemusic", 1) == 0 ? 'y' : 'n';
    // _exit leaves at once, without running the test framework's cleanup in the child.
    if (write(pipeEnds[1], &done, 1) != 1) _exit(3);
    for (;;) pause();
  }
  // The parent's copy of the write end must go, or read would never see end of file if the child
  // died without writing.
  close(pipeEnds[1]);
  char done = 0;
  const ssize_t got = read(pipeEnds[0], &done, 1);  // 0 if the child died first
  close(pipeEnds[0]);
  // Kill and reap come before the checks on the answer, so a failed check cannot leave the child
  // paused forever.
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_EQ(got, 1);
  ASSERT_EQ(done, 'y');
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  // The default 1 differs from the stored 0, so a lost value would show.
  EXPECT_EQ(PlayerPrefs::GetInt("gamemusic", 1), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("serverurl"), "http://127.0.0.1:8081/");
  EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
}

TEST_F(PlayerPrefsTest, OpensInTheDataFolderInForceAtFirstUse) {
  PlayerPrefs::SetInt("a", 1);
  EXPECT_TRUE(fs::exists(scratch.path() / PlayerPrefs::kFileName));

  ScratchFolder other;
  Paths::SetPersistentDataPath(other.path());
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);  // still the store opened first
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));  // reopened in the new folder
  PlayerPrefs::SetInt("a", 2);
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));

  Paths::SetPersistentDataPath(scratch.path());
  // The path was changed first, but only Close makes the next call open the first folder again.
  // Its 1 must have survived the DeleteAll done in the other folder.
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, UnusableFileLeavesTheGameRunningOnMemory) {
  fs::create_directory(scratch.path() / PlayerPrefs::kFileName);  // a folder in the way
  // Capture starts before the first use, since opening the store is what logs the message.
  ScopedLogCapture log;
  PlayerPrefs::SetString("name", "Ann");
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
  EXPECT_TRUE(log.Contains("in memory")) << log.Joined();
  PlayerPrefs::Close();
  EXPECT_TRUE(fs::is_directory(scratch.path() / PlayerPrefs::kFileName));
}

}  // namespace
}  // namespace Platform
