#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "shell/TextTable.h"

namespace knoll {

/// The base of every reader of a shipped text table. A subclass names its table in its set-up step and then
/// calls this one's; every reader of one name shares the one parse of the run.
class ReadCsv : public Component {
 public:
  /// The resource name of the table, set by the subclass before the base set-up.
  std::string fileName;

  void Created() override { SetUp(); }
  virtual void SetUp();

  std::string GetStringByIdAndName(std::string_view id, std::string_view name, bool replaceMark) const;
  std::string RowReadName(std::size_t row, std::string_view name) const;
  /// The rows of the table, null when it could not be read.
  const TextRows* Rows() const;
  /// Number of rows, the header included.
  std::size_t RowCount() const;

  /// Whether the table was read already in this run, and so is shared.
  bool AlreadyRead() const;
  void LoadFile(std::string_view name);
};

/// The base of every reader of a text table kept as a file in the data folder (letters, the diary).
class ReadCsvInFile : public Component {
 public:
  std::string fullPath;

  void Created() override { SetUp(); }
  virtual void SetUp();

  /// As the shipped tables' lookup, always with '|' as a line feed.
  std::string GetStringByIdAndName(std::string_view id, std::string_view name) const;
  std::string RowReadName(std::size_t row, std::string_view name) const;
  const TextRows* Rows() const;
  std::size_t RowCount() const;

  /// Reads the file again after it was rewritten; every reader of it sees the new rows.
  void ReRead();
};

/// A reader that has a single instance takes that place, or disables itself when it is taken; whether it
/// became the instance.
template <class Reader>
bool BecomeInstance(Reader& reader, Ref<Reader>& instance) {
  if (instance) {
    reader.SetEnabled(false);
    return false;
  }
  instance = &reader;
  return true;
}

}  // namespace knoll
