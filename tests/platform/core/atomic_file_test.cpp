/*
 * Checks that an atomic write replaces a file by default, refuses when told to keep it, and leaves
 * nothing else in the folder.
 */
#include "platform/core/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/platform/core/scratch_folder.h"

namespace Platform {
namespace {

TEST(AtomicFileTest, ReplacesOrKeepsAndLeavesNoTemporary) {
  ScratchFolder scratch;
  const std::filesystem::path& folder = scratch.path();
  const std::filesystem::path file = folder / "value";

  ASSERT_TRUE(WriteFileAtomically(file, "one", 0600));
  ASSERT_TRUE(WriteFileAtomically(file, "two", 0600));
  EXPECT_EQ(ReadWholeFile(file).value(), "two");
  Status kept = WriteFileAtomically(file, "three", 0600, ExistingFile::Keep);
  EXPECT_FALSE(kept);
  EXPECT_EQ(kept.code(), kFileExists);
  EXPECT_EQ(ReadWholeFile(file).value(), "two");

  struct stat info {};
  ::stat(file.c_str(), &info);
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Two writes and a refused third leave one entry, so even the refusal cleans up.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

  EXPECT_FALSE(WriteFileAtomically(folder / "missing" / "value", "x", 0600));
  EXPECT_FALSE(ReadWholeFile(folder / "missing"));
}

}  // namespace
}  // namespace Platform
