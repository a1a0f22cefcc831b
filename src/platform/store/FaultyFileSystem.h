#pragma once

#include <cstddef>
#include <optional>

#include "platform/store/FileSystem.h"

namespace knoll::platform {

/// How an injected fault shows itself.
enum class Fault {
  ioError,          // the operation is not done and reports an input or output error
  diskFull,         // the operation is not done and reports that the disk is full
  doneButReported,  // the operation is done, yet reports an error, as when the last sync fails
};

/// A file system for tests that passes each operation to another one, counts them, and can fail one of
/// them: the Nth from now, alone, or that one and every one after it, as when the device stops.
class FaultyFileSystem final : public FileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

  /// Fails the `operation`th operation from now, counting from 1. With `lasting`, every later one fails
  /// too (with the same error, not done), until `Heal`.
  void FailAt(std::size_t operation, Fault fault, bool lasting = false);
  void Heal() { plan_.reset(); }
  /// Operations seen since this file system was made.
  std::size_t Operations() const { return operations_; }
  /// Whether an injected fault has struck since the last `FailAt`.
  bool Struck() const { return struck_; }

  FileContents ReadFile(const Path& path) override;
  std::error_code ReplaceFile(const Path& path, std::string_view bytes) override;
  std::error_code AppendFile(const Path& path, std::string_view bytes) override;
  std::error_code RenameFile(const Path& from, const Path& to) override;
  std::error_code RemoveFile(const Path& path) override;
  FileStatus Status(const Path& path) override;
  std::error_code MakeFolders(const Path& path) override;
  std::vector<std::string> ListFolder(const Path& path) override;

 private:
  struct Plan {
    std::size_t at;
    Fault fault;
    bool lasting;
  };

  /// Counts one operation and says which fault, if any, it meets.
  std::optional<Fault> Next();
  /// Runs a change through the plan: not at all, or done and then reported as failed.
  template <typename Change>
  std::error_code Changing(Change change);

  FileSystem& inner_;
  std::optional<Plan> plan_;
  std::size_t operations_ = 0;
  bool struck_ = false;
};

}  // namespace knoll::platform
