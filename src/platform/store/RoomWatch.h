#pragma once

#include <cstdint>

#include "platform/store/FileSystem.h"

namespace knoll::platform {

/// Passes every file operation to another file system and notes when writes find no room on the disk.
/// A spell of a full disk begins at the first write that fails for lack of room and ends at the next write
/// that succeeds, so the game can tell the player once per spell rather than once per failed write.
class RoomWatch final : public FileSystem {
 public:
  explicit RoomWatch(FileSystem& inner) : inner_(inner) {}

  /// Whether the last write that needed room found none.
  bool Full() const { return full_; }
  /// How many spells of a full disk have begun in this run.
  std::uint64_t FullSpells() const { return spells_; }

  FileContents ReadFile(const Path& path) override { return inner_.ReadFile(path); }
  std::error_code ReplaceFile(const Path& path, std::string_view bytes) override {
    return Noted(inner_.ReplaceFile(path, bytes));
  }
  std::error_code AppendFile(const Path& path, std::string_view bytes) override {
    return Noted(inner_.AppendFile(path, bytes));
  }
  std::error_code RenameFile(const Path& from, const Path& to) override {
    return inner_.RenameFile(from, to);
  }
  std::error_code RemoveFile(const Path& path) override { return inner_.RemoveFile(path); }
  FileStatus Status(const Path& path) override { return inner_.Status(path); }
  std::error_code MakeFolders(const Path& path) override { return Noted(inner_.MakeFolders(path)); }
  std::vector<std::string> ListFolder(const Path& path) override { return inner_.ListFolder(path); }

 private:
  /// Notes the outcome of a write that needs room and passes it on.
  std::error_code Noted(std::error_code error);

  FileSystem& inner_;
  bool full_ = false;
  std::uint64_t spells_ = 0;
};

}  // namespace knoll::platform
