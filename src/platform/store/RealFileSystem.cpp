/*
 * Carries out the file operations with POSIX calls and hands failures back as error codes. Writes
 * share one path: WriteDurably opens the file, writes all bytes, syncs and closes, and SyncFolder
 * then secures a new or changed name. ReplaceFile adds a temporary file and a rename to that path,
 * so a reader finds either the old content or the new. Two helpers at the end reduce the outcome
 * to plain bytes or a bool for callers that need no reason.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/store/FileSystem.h"

namespace knoll::platform {
namespace {

constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;
constexpr std::string_view kTemporarySuffix = ".partial";

// Must be called straight after the failing call, before another one changes errno. In a return
// statement the code is built before a Descriptor's destructor runs, so its close cannot disturb
// it.
std::error_code LastError() {
  return {errno, std::generic_category()};
}

/// An open file that is closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  // A copy would close the same descriptor twice.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }
  /// Closes now, so that an error of the close is seen; a written file is not whole until it is.
  std::error_code Close() {
    // The member is cleared before the close, so the destructor does not close the number again,
    // even when the close reports an error.
    const int descriptor = std::exchange(descriptor_, -1);
    return ::close(descriptor) == 0 ? std::error_code{} : LastError();
  }

 private:
  int descriptor_;
};

Descriptor Open(const Path& path, int flags) {
  // The mode matters only when O_CREAT makes a new file. O_CLOEXEC keeps the descriptor from
  // passing to a program started with exec.
  return Descriptor{::open(path.c_str(), flags | O_CLOEXEC, kFileMode)};
}

std::error_code WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      // A signal came before anything was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return LastError();
    }
    // A write may take fewer bytes than offered: if 4096 of 10000 are taken, the next round offers
    // the remaining 5904.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

/// Makes a change of the folder's entries (a new name, a rename, a removal) survive a loss of power.
std::error_code SyncFolder(const Path& file) {
  // A bare file name has no parent path, so the current folder is synced.
  const Path folder = file.has_parent_path() ? file.parent_path() : Path{"."};
  Descriptor descriptor = Open(folder, O_RDONLY | O_DIRECTORY);
  if (!descriptor.IsOpen()) return LastError();
  if (::fsync(descriptor.Get()) != 0) return LastError();
  return descriptor.Close();
}

std::error_code WriteDurably(const Path& path, std::string_view bytes, int flags) {
  Descriptor descriptor = Open(path, O_WRONLY | O_CREAT | flags);
  if (!descriptor.IsOpen()) return LastError();
  if (auto error = WriteAll(descriptor.Get(), bytes)) return error;
  // The sync comes before the caller's rename; otherwise the new name could outlive a power loss
  // that the content did not.
  if (::fsync(descriptor.Get()) != 0) return LastError();
  return descriptor.Close();
}

}  // namespace

bool IsMissing(std::error_code error) {
  return error == std::errc::no_such_file_or_directory;
}

FileContents RealFileSystem::ReadFile(const Path& path) {
  FileContents contents;
  Descriptor descriptor = Open(path, O_RDONLY);
  if (!descriptor.IsOpen()) {
    contents.error = LastError();
    return contents;
  }
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t count = ::read(descriptor.Get(), buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      contents.error = LastError();
      // A partly read file is not handed out, since it could pass for a whole one.
      contents.bytes.clear();
      break;
    }
    contents.bytes.append(buffer, static_cast<std::size_t>(count));
  }
  return contents;
}

std::error_code RealFileSystem::ReplaceFile(const Path& path, std::string_view bytes) {
  // The new content is made whole and durable beside the old file, then takes its name in one step.
  Path temporary = path;
  // The suffix is added to the full name, so "a.hlf" is written as "a.hlf.partial". Staying in the
  // same folder matters because a rename cannot cross file systems.
  temporary += kTemporarySuffix;
  // O_TRUNC clears what an interrupted earlier attempt may have left under the temporary name.
  std::error_code error = WriteDurably(temporary, bytes, O_TRUNC);
  if (!error && ::rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
  if (error) {
    ::unlink(temporary.c_str());
    return error;
  }
  // An error from here on comes after the rename, so the new content may already be in place
  // although the call reports a failure.
  return SyncFolder(path);
}

std::error_code RealFileSystem::AppendFile(const Path& path, std::string_view bytes) {
  // Has to be asked before the write, which creates a missing file; only a new name needs the
  // folder synced.
  const bool existed = !Status(path).error;
  if (auto error = WriteDurably(path, bytes, O_APPEND)) return error;
  return existed ? std::error_code{} : SyncFolder(path);
}

std::error_code RealFileSystem::RenameFile(const Path& from, const Path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
  return SyncFolder(to);
}

std::error_code RealFileSystem::RemoveFile(const Path& path) {
  // A file that is already gone counts as removed.
  if (::unlink(path.c_str()) != 0) return errno == ENOENT ? std::error_code{} : LastError();
  return SyncFolder(path);
}

FileStatus RealFileSystem::Status(const Path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {{}, LastError()};
  constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
  // Device, inode, size and change time together identify one state of a file. ReplaceFile puts
  // another inode under the name, so content of equal size can still be told apart. The time is
  // one count of nanoseconds: 5 s and 20 ns give 5000000020.
  return {{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
           static_cast<std::uint64_t>(info.st_size),
           static_cast<std::int64_t>(info.st_ctim.tv_sec) * kNanosecondsPerSecond + info.st_ctim.tv_nsec},
          {}};
}

std::error_code RealFileSystem::MakeFolders(const Path& path) {
  Path folder;
  for (const Path& part : path) {
    folder /= part;
    // A failure other than "exists" is passed over here, because a later part may still be
    // reachable; the check of the full path after the loop decides.
    if (::mkdir(folder.c_str(), kFolderMode) == 0 || errno != EEXIST) continue;
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
      return std::make_error_code(std::errc::not_a_directory);
  }
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return LastError();
  return S_ISDIR(info.st_mode) ? std::error_code{} : std::make_error_code(std::errc::not_a_directory);
}

std::vector<std::string> RealFileSystem::ListFolder(const Path& path) {
  std::vector<std::string> names;
  std::error_code error;
  // The error code form does not throw on a file system error: a folder that cannot be opened
  // gives an empty list, and a failure midway ends the list early.
  for (std::filesystem::directory_iterator entry{path, error}, end; !error && entry != end;
       entry.increment(error))
    names.push_back(entry->path().filename().string());
  // The system lists entries in no fixed order, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFileBytes(FileSystem& files, const Path& path) {
  try {
    FileContents contents = files.ReadFile(path);
    // A failed read and an empty file look the same to the caller.
    return contents.error ? std::string{} : std::move(contents.bytes);
  } catch (const std::exception&) {
    return {};
  }
}

bool WriteFileBytes(FileSystem& files, std::string_view bytes, const Path& path) {
  try {
    // An error code is true when it holds an error, hence the negation.
    return !files.ReplaceFile(path, bytes);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace knoll::platform
