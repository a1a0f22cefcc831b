#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace knoll::platform {

using Path = std::filesystem::path;

/// What sets one content of a file apart from the next: an atomic replace makes a new file, and any
/// other write changes its size or its time of change.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t changedNanoseconds = 0;

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

/// A file's whole content, or why there is none.
struct FileContents {
  std::string bytes;
  std::error_code error;
};

/// A file's stamp, or why there is none.
struct FileStatus {
  FileStamp stamp;
  std::error_code error;
};

/// Whether an error says that the file is not there, as opposed to being there and failing.
bool IsMissing(std::error_code error);

/// Every file operation the game makes. Files and folders it creates are for their owner alone
/// (0600 and 0700). Each operation reports failure rather than throwing.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual FileContents ReadFile(const Path& path) = 0;
  /// Replaces the file's whole content atomically and durably: after a failure, or a loss of power at
  /// any moment, the file holds either all of its old content or all of the new. A failure reported by
  /// the last step, the sync of the folder, comes after the new content has taken the file's name.
  virtual std::error_code ReplaceFile(const Path& path, std::string_view bytes) = 0;
  /// Adds to the end of the file, creating it when missing.
  virtual std::error_code AppendFile(const Path& path, std::string_view bytes) = 0;
  /// Moves a file over another, atomically.
  virtual std::error_code RenameFile(const Path& from, const Path& to) = 0;
  /// Removes a file; a file that is not there is no error.
  virtual std::error_code RemoveFile(const Path& path) = 0;
  virtual FileStatus Status(const Path& path) = 0;
  /// Makes the folder and any missing folders above it.
  virtual std::error_code MakeFolders(const Path& path) = 0;
  /// The names in the folder, sorted; empty when it cannot be read.
  virtual std::vector<std::string> ListFolder(const Path& path) = 0;

  /// Whether the file can be seen; false also when asking fails.
  bool Exists(const Path& path) { return !Status(path).error; }
};

/// The operating system's files.
class RealFileSystem final : public FileSystem {
 public:
  FileContents ReadFile(const Path& path) override;
  std::error_code ReplaceFile(const Path& path, std::string_view bytes) override;
  std::error_code AppendFile(const Path& path, std::string_view bytes) override;
  std::error_code RenameFile(const Path& from, const Path& to) override;
  std::error_code RemoveFile(const Path& path) override;
  FileStatus Status(const Path& path) override;
  std::error_code MakeFolders(const Path& path) override;
  std::vector<std::string> ListFolder(const Path& path) override;
};

/// The whole file, or no bytes when it cannot be read. Never throws.
std::string ReadFileBytes(FileSystem& files, const Path& path);
/// Makes the file hold exactly these bytes, replacing it atomically; false on any failure. Never throws.
bool WriteFileBytes(FileSystem& files, std::string_view bytes, const Path& path);

}  // namespace knoll::platform
