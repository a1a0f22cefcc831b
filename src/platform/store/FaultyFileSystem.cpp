/*
 * Forwards file operations to another file system after asking `Next` whether a planned fault
 * strikes. `Next` advances the shared counter, so each operation must call it exactly once.
 * Changes go through `Changing`, which can also carry out the work and still report an error;
 * reads, status queries and listings are simply not done when struck.
 */
#include "platform/store/FaultyFileSystem.h"

namespace knoll::platform {
namespace {

std::error_code ErrorOf(Fault fault) {
  return std::make_error_code(fault == Fault::diskFull ? std::errc::no_space_on_device : std::errc::io_error);
}

}  // namespace

void FaultyFileSystem::FailAt(std::size_t operation, Fault fault, bool lasting) {
  // The plan holds an absolute number: after 5 operations, `FailAt(2, ...)` strikes the 7th. A new
  // plan replaces the old one.
  plan_ = Plan{operations_ + operation, fault, lasting};
  struck_ = false;
}

// Past the planned operation, a lasting `doneButReported` turns into `ioError`: only the planned
// one is still carried out.
std::optional<Fault> FaultyFileSystem::Next() {
  const std::size_t current = ++operations_;
  if (!plan_ || current < plan_->at || (current > plan_->at && !plan_->lasting)) return std::nullopt;
  struck_ = true;
  // Once the device has stopped, nothing more gets done.
  return current == plan_->at ? plan_->fault
                              : (plan_->fault == Fault::diskFull ? Fault::diskFull : Fault::ioError);
}

template <typename Change>
std::error_code FaultyFileSystem::Changing(Change change) {
  const auto fault = Next();
  if (!fault) return change();
  if (*fault != Fault::doneButReported) return ErrorOf(*fault);
  // The inner result is dropped, because the caller is to see an error even when the change
  // succeeded.
  change();
  return ErrorOf(Fault::ioError);
}

FileContents FaultyFileSystem::ReadFile(const Path& path) {
  if (const auto fault = Next()) return {{}, ErrorOf(*fault)};
  return inner_.ReadFile(path);
}

std::error_code FaultyFileSystem::ReplaceFile(const Path& path, std::string_view bytes) {
  return Changing([&] { return inner_.ReplaceFile(path, bytes); });
}

std::error_code FaultyFileSystem::AppendFile(const Path& path, std::string_view bytes) {
  return Changing([&] { return inner_.AppendFile(path, bytes); });
}

std::error_code FaultyFileSystem::RenameFile(const Path& from, const Path& to) {
  return Changing([&] { return inner_.RenameFile(from, to); });
}

std::error_code FaultyFileSystem::RemoveFile(const Path& path) {
  return Changing([&] { return inner_.RemoveFile(path); });
}

FileStatus FaultyFileSystem::Status(const Path& path) {
  // `Exists` asks through here, so it counts as an operation and answers false when struck.
  if (const auto fault = Next()) return {{}, ErrorOf(*fault)};
  return inner_.Status(path);
}

std::error_code FaultyFileSystem::MakeFolders(const Path& path) {
  return Changing([&] { return inner_.MakeFolders(path); });
}

std::vector<std::string> FaultyFileSystem::ListFolder(const Path& path) {
  // A listing has no way to report an error, so a fault looks like an empty folder.
  if (Next()) return {};
  return inner_.ListFolder(path);
}

}  // namespace knoll::platform
