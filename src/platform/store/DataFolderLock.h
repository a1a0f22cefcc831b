#pragma once

#include <optional>
#include <system_error>

#include "platform/store/FileSystem.h"

namespace knoll::platform {

/// Holds the data folder for this game alone while it lives. A second game on the same folder learns at
/// once that it is taken, and the lock goes with the process, however it ends.
class DataFolderLock {
 public:
  static constexpr std::string_view kLockFile = "knoll.lock";

  /// The lock, or nothing with the reason: `std::errc::resource_unavailable_try_again` when another game
  /// holds the folder, another error when the lock file cannot be made.
  static std::optional<DataFolderLock> Acquire(const Path& folder, std::error_code& error);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&&) = delete;
  DataFolderLock(const DataFolderLock&) = delete;
  ~DataFolderLock();

  /// Whether an error of `Acquire` says that another game holds the folder.
  static bool HeldElsewhere(std::error_code error);

 private:
  explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace knoll::platform
