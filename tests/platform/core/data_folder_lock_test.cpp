/*
 * Checks that a data folder has one lock holder at a time, that the lock ends with the object
 * holding it, and that failures name their cause.
 */
#include "platform/core/data_folder_lock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/platform/core/scratch_folder.h"

namespace Platform {
namespace {

TEST(DataFolderLock, OneHolderAtATimeAndTheFolderIsFreeAgainOnceItLetsGo) {
  ScratchFolder folder;
  // Kept in an optional so that reset() can destroy the emptied original while the lock lives on
  // in moved.
  std::optional<Result<DataFolderLock>> first(DataFolderLock::Acquire(folder.path()));
  ASSERT_TRUE(first->ok()) << first->error();

  auto second = DataFolderLock::Acquire(folder.path());
  ASSERT_FALSE(second.ok());
  EXPECT_NE(second.error().find("is in use by another fennic"), std::string::npos) << second.error();
  EXPECT_NE(second.error().find(folder.path().string()), std::string::npos) << second.error();

  // A moved lock still holds the folder; only its end frees it.
  DataFolderLock moved = std::move(**first);
  first.reset();
  EXPECT_FALSE(DataFolderLock::Acquire(folder.path()).ok());
  { DataFolderLock gone = std::move(moved); }
  // The block above ended the last holder, so the folder can be taken again.
  EXPECT_TRUE(DataFolderLock::Acquire(folder.path()).ok());
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileSaysWhy) {
  ScratchFolder folder;
  // The folder does not exist, and Acquire does not create it.
  auto lock = DataFolderLock::Acquire(folder.path() / "missing");
  ASSERT_FALSE(lock.ok());
  EXPECT_NE(lock.error().find("cannot open the lock file"), std::string::npos) << lock.error();
}

}  // namespace
}  // namespace Platform
