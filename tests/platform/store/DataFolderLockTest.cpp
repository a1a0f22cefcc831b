/*
 * These tests take the lock on a temporary folder several times within one process and check who
 * gets it. Being refused because of another holder must stay distinguishable from failing to lock
 * at all.
 */
#include "platform/store/DataFolderLock.h"

#include <gtest/gtest.h>

#include "TemporaryFolder.h"

namespace knoll::platform {
namespace {

TEST(DataFolderLock, ASecondGameOnTheFolderLearnsAtOnce) {
  TemporaryFolder folder;
  std::error_code error;
  {
    auto first = DataFolderLock::Acquire(folder.Path(), error);
    ASSERT_TRUE(first) << error.message();
    const auto second = DataFolderLock::Acquire(folder.Path(), error);
    EXPECT_FALSE(second);
    EXPECT_TRUE(DataFolderLock::HeldElsewhere(error)) << error.message();
    // Ownership passes to the new object while the old one still exists. Both end with this block,
    // and the attempt after it must then succeed.
    const DataFolderLock moved = std::move(*first);
    EXPECT_FALSE(DataFolderLock::Acquire(folder.Path(), error)) << "a moved lock is still held";
  }
  EXPECT_TRUE(DataFolderLock::Acquire(folder.Path(), error)) << "the lock goes with its holder";
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockIsAnotherError) {
  TemporaryFolder folder;
  std::error_code error;
  EXPECT_FALSE(DataFolderLock::Acquire(folder.Path() / "missing", error));
  EXPECT_TRUE(error);
  EXPECT_FALSE(DataFolderLock::HeldElsewhere(error));
}

}  // namespace
}  // namespace knoll::platform
