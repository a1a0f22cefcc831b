/*
 * Keeps sealed documents on disk in step with decoded copies in memory. Reads go through Opened,
 * which compares the file's stamp with that of the kept copy and decodes the file again when they
 * differ. Changes are made in the kept copy first, then Write seals it, replaces the file and
 * records the new stamp; if the replacement fails, the copy is dropped, so an unsaved change is
 * not reported later. Failures found here are raised as StoreError, whose cause separates file
 * trouble, unusable values and damage.
 */
#include "platform/store/SaveStore.h"

#include "platform/store/Document.h"

namespace knoll::platform {
namespace {

using Cause = StoreError::Cause;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

[[noreturn]] void FailFiles(std::string_view what, std::string_view file, std::error_code error) {
  throw StoreError(Cause::files, "cannot " + std::string(what) + " " + Quoted(file) + ": " + error.message());
}

/// A document is named by a plain file name inside the data folder, never by a path that leaves it.
bool IsPlainName(std::string_view file) {
  // The explicit length 3 puts the zero byte in the set of refused characters; without it the
  // literal would end before that byte.
  return !file.empty() && file != "." && file != ".." &&
         file.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

SaveStore::SaveStore(FileSystem& files, Path folder, const Sealer& sealer)
    : files_(files), folder_(std::move(folder)), sealer_(sealer) {}

bool SaveStore::KeyExists(std::string_view key, std::string_view file) {
  const OpenDocument* document = Opened(file);
  return document != nullptr && document->values.contains(key);
}

Json SaveStore::Get(std::string_view key, std::string_view file) {
  const OpenDocument* document = Opened(file);
  if (document == nullptr) return nullptr;
  const auto found = document->values.find(key);
  // A missing key and a stored null give the same answer; KeyExists tells them apart.
  return found == document->values.end() ? Json{} : *found;
}

void SaveStore::Put(std::string_view key, Json value, std::string_view file) {
  // Tested before the document is touched, so a refused value leaves the kept copy as it was.
  if (NestingDepth(value) > kMaxValueDepth)
    throw StoreError(Cause::value, Describe(key, file) + " nests too deeply to be saved");
  OpenDocument& document = Editable(file);
  // An existing key keeps its place in the document, and a new one goes to the end.
  document.values[std::string(key)] = std::move(value);
  Write(file, document);
}

void SaveStore::DeleteKey(std::string_view key, std::string_view file) {
  OpenDocument* document = Opened(file);
  // With nothing to remove there is no write, so a missing document is not created.
  if (document == nullptr || !document->values.contains(key)) return;
  document->values.erase(document->values.find(key));
  Write(file, *document);
}

void SaveStore::DeleteFile(std::string_view file) {
  const Path path = PathOf(file);
  // Dropped before the removal, so that if it fails, the next use reads the file afresh.
  open_.erase(std::string(file));
  if (const auto error = files_.RemoveFile(path)) FailFiles("delete", file, error);
}

bool SaveStore::FileExists(std::string_view file) {
  const FileStatus status = files_.Status(PathOf(file));
  if (IsMissing(status.error)) return false;
  if (status.error) FailFiles("look for", file, status.error);
  return true;
}

void SaveStore::MoveFile(std::string_view from, std::string_view to) {
  // Both names are checked before either kept copy is dropped.
  const Path source = PathOf(from), target = PathOf(to);
  open_.erase(std::string(from));
  open_.erase(std::string(to));
  if (const auto error = files_.RenameFile(source, target)) FailFiles("move", from, error);
}

void SaveStore::CreateBackup() {
  // A main document that does not open raises here, before the old backup is touched.
  const OpenDocument* main = Opened(kMainDocument);
  if (main == nullptr)
    throw StoreError(Cause::files, "cannot back up " + Quoted(kMainDocument) + ": it does not exist");
  // The values are copied, so the two documents change independently later. The stamp stays empty
  // until Write fills it in.
  OpenDocument copy{{}, main->values};
  Write(kBackupFile, open_.insert_or_assign(std::string(kBackupFile), std::move(copy)).first->second);
}

bool SaveStore::RestoreBackup() {
  // A backup that does not open is as good as none; one that cannot be read just now is a failure, since
  // the caller would take "none" as leave to give the main document up.
  const OpenDocument* backup = nullptr;
  try {
    backup = Opened(kBackupFile);
  } catch (const StoreError& error) {
    if (!error.Damaged()) throw;
    return false;
  }
  if (backup == nullptr) return false;
  // The old main document is replaced without being opened, so damage to it does not stand in the
  // way.
  OpenDocument copy{{}, backup->values};
  Write(kMainDocument, open_.insert_or_assign(std::string(kMainDocument), std::move(copy)).first->second);
  return true;
}

Json SaveStore::OpenBytes(std::string_view sealed) const {
  // The result is not kept in open_, as these bytes belong to no file of the folder.
  return Decode(sealed, "the received document");
}

std::string SaveStore::FileBytes(std::string_view file) {
  // Takes the bytes straight from disk without opening the seal, so a damaged document is returned
  // as it is.
  FileContents contents = files_.ReadFile(PathOf(file));
  if (contents.error) FailFiles("read", file, contents.error);
  return std::move(contents.bytes);
}

SaveStore::OpenDocument* SaveStore::Opened(std::string_view file) {
  const Path path = PathOf(file);
  // The stamp is taken before the content is read. If the file is replaced in between, the newer
  // content is kept under the older stamp, and the next use reads it again.
  const FileStatus status = files_.Status(path);
  const auto kept = open_.find(file);
  if (status.error) {
    if (kept != open_.end()) open_.erase(kept);
    if (IsMissing(status.error)) return nullptr;
    FailFiles("open", file, status.error);
  }
  if (kept != open_.end() && kept->second.stamp == status.stamp) return &kept->second;

  // The size from the stamp is tested first, so an oversized file is not loaded into memory.
  if (status.stamp.size > kMaxDocumentBytes)
    throw StoreError(Cause::damaged, Quoted(file) + " is too large to be a document");
  FileContents contents = files_.ReadFile(path);
  // The file may vanish between the look and the read, which counts as a missing document.
  if (IsMissing(contents.error)) return nullptr;
  if (contents.error) FailFiles("read", file, contents.error);
  // Decode raises before the map is changed, so a document that does not open is never kept.
  OpenDocument document{status.stamp, Decode(contents.bytes, Quoted(file))};
  return &open_.insert_or_assign(std::string(file), std::move(document)).first->second;
}

SaveStore::OpenDocument& SaveStore::Editable(std::string_view file) {
  if (OpenDocument* document = Opened(file)) return *document;
  // The new document exists only in memory until Write succeeds; the caller must go on to write it
  // or drop it.
  return open_.insert_or_assign(std::string(file), OpenDocument{{}, Json::object()}).first->second;
}

// The document must be the entry of open_ for this file. The failure branches erase that entry,
// which ends the reference, so neither this method nor its caller may use it afterwards.
void SaveStore::Write(std::string_view file, OpenDocument& document) {
  const Path path = PathOf(file);
  const std::string sealed = sealer_.Seal(EncodeDocument(document.values));
  // The limit applies to the sealed size because Opened and Decode measure that too; a larger file
  // could be written but not read back.
  if (sealed.size() > kMaxDocumentBytes) {
    open_.erase(std::string(file));
    throw StoreError(Cause::value, Quoted(file) + " would grow too large to be saved");
  }
  if (const auto error = files_.ReplaceFile(path, sealed)) {
    open_.erase(std::string(file));
    FailFiles("write", file, error);
  }
  const FileStatus status = files_.Status(path);
  if (status.error) {
    // The write is done, but without its stamp the kept copy cannot be trusted to match the file.
    open_.erase(std::string(file));
    return;
  }
  // With the stamp of its own write recorded, the next Opened takes the kept copy instead of
  // decoding the file.
  document.stamp = status.stamp;
}

// The reference points into the kept document and lasts only until that document is changed,
// reloaded or dropped, so Load converts it at once.
const Json& SaveStore::Find(std::string_view key, std::string_view file) {
  const OpenDocument* document = Opened(file);
  if (document == nullptr)
    throw StoreError(Cause::value, "cannot load " + Describe(key, file) + ": the document does not exist");
  const auto found = document->values.find(key);
  if (found == document->values.end())
    throw StoreError(Cause::value, "cannot load " + Describe(key, file) + ": there is no such key");
  return *found;
}

Json SaveStore::Decode(std::string_view sealed, std::string_view origin) const {
  // A text that is too large, a seal that does not open and content that does not decode all lead
  // to the same damage error.
  const auto plain = sealed.size() <= kMaxDocumentBytes ? sealer_.Open(sealed) : std::nullopt;
  auto values = plain ? DecodeDocument(*plain) : std::nullopt;
  if (!values)
    throw StoreError(Cause::damaged,
                     std::string(origin) + " does not open: it is damaged or sealed under another password");
  return std::move(*values);
}

Path SaveStore::PathOf(std::string_view file) const {
  // Every method that reaches a file builds its path here, so a name such as "../x" is refused
  // before the disk is touched.
  if (!IsPlainName(file)) throw StoreError(Cause::value, Quoted(file) + " is not the name of a document");
  return folder_ / Path(std::string(file));
}

std::string SaveStore::Describe(std::string_view key, std::string_view file) {
  return Quoted(key) + " in " + Quoted(file);
}

}  // namespace knoll::platform
