#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/store/FileSystem.h"
#include "platform/store/Json.h"
#include "platform/store/Sealer.h"
#include "platform/store/StoreError.h"

namespace knoll::platform {

/// Typed values by key in sealed documents of the data folder. A document is one file: a versioned map
/// from key to value, each value kept as the JSON of its record (members by their saved names, in
/// declaration order), sealed under the save password and replaced atomically on every change.
///
/// An opened document stays in memory, so reading a key costs no decryption; the file's stamp is checked
/// on each use, so a document that was replaced behind the store is read again. Every failure raises
/// StoreError, and a failed write leaves both the file and what the store reports in their old state or
/// wholly in the new one.
class SaveStore {
 public:
  static constexpr std::string_view kMainDocument = "Save1.hlf";
  static constexpr std::string_view kBackupFile = "Save1.hlf.bac";

  /// The sealer is shared with the other stores of the run, so its key is derived once.
  SaveStore(FileSystem& files, Path folder, const Sealer& sealer);

  /// True when the document holds the key, false when the document does not exist; raises when it
  /// exists but does not open.
  bool KeyExists(std::string_view key, std::string_view file = kMainDocument);

  /// The value under the key; raises when the key is missing or holds another type.
  template <typename T>
  T Load(std::string_view key, std::string_view file = kMainDocument) {
    const Json& value = Find(key, file);
    try {
      return value.get<T>();
    } catch (const std::exception& error) {
      throw StoreError(StoreError::Cause::value,
                       Describe(key, file) + " is not of the type asked for: " + error.what());
    }
  }

  /// Saves the value under the key, creating the document when it does not exist.
  template <typename T>
  void Save(std::string_view key, const T& value, std::string_view file = kMainDocument) {
    Json json;
    try {
      json = value;
    } catch (const std::exception& error) {
      throw StoreError(StoreError::Cause::value, Describe(key, file) + " cannot be saved: " + error.what());
    }
    Put(key, std::move(json), file);
  }

  /// The value under the key as JSON, or null when the key or the document is missing.
  Json Get(std::string_view key, std::string_view file);
  /// Saves a value given as JSON.
  void Put(std::string_view key, Json value, std::string_view file);

  void DeleteKey(std::string_view key, std::string_view file = kMainDocument);
  /// Removes the document; one that does not exist is no error.
  void DeleteFile(std::string_view file);
  bool FileExists(std::string_view file);
  /// Gives a document another name, replacing any document of that name.
  void MoveFile(std::string_view from, std::string_view to);

  /// Copies the main document, which must open, to the backup file.
  void CreateBackup();
  /// Puts the backup back as the main document. False, and nothing changed, when there is no backup or
  /// it does not open; raises when it cannot be read or the main document cannot be written.
  bool RestoreBackup();

  /// The values of a sealed document given as bytes (a document that came from the server); raises
  /// when they do not open.
  Json OpenBytes(std::string_view sealed) const;
  /// The sealed bytes of a document, as they are sent.
  std::string FileBytes(std::string_view file);

 private:
  struct OpenDocument {
    FileStamp stamp;
    Json values;
  };

  /// The document as it is now on disk, read when it changed since the last use; null when missing.
  OpenDocument* Opened(std::string_view file);
  /// The document to change, new and empty when it does not exist yet.
  OpenDocument& Editable(std::string_view file);
  /// Writes the document's values over its file. On failure the kept copy is dropped, so that the next
  /// use reads whichever whole state the file holds.
  void Write(std::string_view file, OpenDocument& document);
  const Json& Find(std::string_view key, std::string_view file);
  Json Decode(std::string_view sealed, std::string_view origin) const;
  Path PathOf(std::string_view file) const;
  static std::string Describe(std::string_view key, std::string_view file);

  FileSystem& files_;
  Path folder_;
  const Sealer& sealer_;
  std::map<std::string, OpenDocument, std::less<>> open_;
};

}  // namespace knoll::platform
