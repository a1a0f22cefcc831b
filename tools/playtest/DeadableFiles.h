#pragma once

#include "platform/store/FileSystem.h"

namespace knoll::playtest {

/// The real files, until the run is killed: from then on nothing more is written, as when a phone ends a
/// game without warning. Reads still work, so the objects can wind down. While the disk is full, nothing
/// that needs room is written either.
class DeadableFiles final : public platform::FileSystem {
 public:
  void Kill() { dead_ = true; }
  void SetFull(bool full) { full_ = full; }

  platform::FileContents ReadFile(const platform::Path& path) override { return real_.ReadFile(path); }
  std::error_code ReplaceFile(const platform::Path& path, std::string_view bytes) override {
    return dead_ ? Refused() : full_ ? NoRoom() : real_.ReplaceFile(path, bytes);
  }
  std::error_code AppendFile(const platform::Path& path, std::string_view bytes) override {
    return dead_ ? Refused() : full_ ? NoRoom() : real_.AppendFile(path, bytes);
  }
  std::error_code RenameFile(const platform::Path& from, const platform::Path& to) override {
    return dead_ ? Refused() : real_.RenameFile(from, to);
  }
  std::error_code RemoveFile(const platform::Path& path) override {
    return dead_ ? Refused() : real_.RemoveFile(path);
  }
  platform::FileStatus Status(const platform::Path& path) override { return real_.Status(path); }
  std::error_code MakeFolders(const platform::Path& path) override {
    return dead_ ? Refused() : full_ ? NoRoom() : real_.MakeFolders(path);
  }
  std::vector<std::string> ListFolder(const platform::Path& path) override { return real_.ListFolder(path); }

 private:
  static std::error_code Refused() { return std::make_error_code(std::errc::io_error); }
  static std::error_code NoRoom() { return std::make_error_code(std::errc::no_space_on_device); }
  platform::RealFileSystem real_;
  bool dead_ = false;
  bool full_ = false;
};

}  // namespace knoll::playtest
