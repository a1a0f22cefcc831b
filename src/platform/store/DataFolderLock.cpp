/*
 * Takes an exclusive `flock` on a file inside the folder and keeps the descriptor open as the
 * lock; the destructor closes it, and the file itself stays behind.
 */
#include "platform/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace knoll::platform {

std::optional<DataFolderLock> DataFolderLock::Acquire(const Path& folder, std::error_code& error) {
  const Path path = folder / kLockFile;
  // The folder must already exist. O_CLOEXEC keeps a program started from the game from inheriting
  // the descriptor, and the lock with it.
  const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) {
    error = {errno, std::generic_category()};
    return std::nullopt;
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // `errno` is read before `close`, which may overwrite it.
    error = errno == EWOULDBLOCK ? std::make_error_code(std::errc::resource_unavailable_try_again)
                                 : std::error_code{errno, std::generic_category()};
    ::close(descriptor);
    return std::nullopt;
  }
  error.clear();
  return DataFolderLock{descriptor};
}

// The source is left with -1, so only one of the two destructors closes the descriptor.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

DataFolderLock::~DataFolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool DataFolderLock::HeldElsewhere(std::error_code error) {
  return error == std::errc::resource_unavailable_try_again;
}

}  // namespace knoll::platform
