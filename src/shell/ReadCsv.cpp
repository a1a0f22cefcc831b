/*
 * Gives two kinds of reader the same lookups, one over tables named as resources and one over
 * files by path. Neither keeps rows of its own: each lookup goes back to TextTables through Rows.
 * The name or path must therefore be set before SetUp and stay valid afterwards.
 */
#include "shell/ReadCsv.h"

#include "platform/device/Log.h"

namespace knoll {

void ReadCsv::SetUp() {
  if (!AlreadyRead()) LoadFile(fileName);
}

bool ReadCsv::AlreadyRead() const {
  return TextTables::ResourceRead(fileName);
}

void ReadCsv::LoadFile(std::string_view name) {
  // The result is dropped on purpose; the call is made so that TextTables has the table read
  // before the first lookup.
  TextTables::Resource(name);
}

const TextRows* ReadCsv::Rows() const {
  return TextTables::Resource(fileName);
}

std::size_t ReadCsv::RowCount() const {
  const TextRows* rows = Rows();
  // An unreadable table counts as zero rows, so a loop over the rows simply does not run.
  return rows == nullptr ? 0 : rows->size();
}

std::string ReadCsv::GetStringByIdAndName(std::string_view id, std::string_view name,
                                          bool replaceMark) const {
  return CellByIdAndName(Rows(), id, name, replaceMark);
}

std::string ReadCsv::RowReadName(std::size_t row, std::string_view name) const {
  return CellByRowAndName(Rows(), row, name);
}

void ReadCsvInFile::SetUp() {
  TextTables::File(fullPath);
}

const TextRows* ReadCsvInFile::Rows() const {
  return TextTables::File(fullPath);
}

std::size_t ReadCsvInFile::RowCount() const {
  const TextRows* rows = Rows();
  return rows == nullptr ? 0 : rows->size();
}

std::string ReadCsvInFile::GetStringByIdAndName(std::string_view id, std::string_view name) const {
  return CellByIdAndName(Rows(), id, name, true);
}

std::string ReadCsvInFile::RowReadName(std::size_t row, std::string_view name) const {
  return CellByRowAndName(Rows(), row, name);
}

// Goes through the shared tables and not a private copy, which is how other readers of the same
// path get the new rows.
void ReadCsvInFile::ReRead() {
  platform::Log("Reread");
  TextTables::ReReadFile(fullPath);
}

}  // namespace knoll
