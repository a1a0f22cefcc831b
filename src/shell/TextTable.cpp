/*
 * Reads CSV tables through a run-wide cache and looks up cells by id or row number together with a
 * column heading. Resource and File search their own list by key and parse only on a miss, while
 * ReReadFile parses on each call and replaces the cached rows. A failed read is cached as null,
 * and the cell lookups answer null rows with an empty string.
 */
#include "shell/TextTable.h"

#include <algorithm>

#include "engine/Services.h"
#include "platform/device/Log.h"
#include "platform/store/FileSystem.h"

namespace knoll {
namespace {

TextTablesState& Tables() {
  return Statics<TextTablesState>();
}

TextTablesState::Entry* FindEntry(std::vector<TextTablesState::Entry>& entries, std::string_view key) {
  auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.key == key; });
  // The pointer leads into the vector, so it holds only until the next push_back.
  return it == entries.end() ? nullptr : &*it;
}

/// The rows of the file, or null when it cannot be read.
std::shared_ptr<const TextRows> Parse(const std::filesystem::path& path) {
  platform::FileSystem* files = Platform().files;
  if (files == nullptr) return nullptr;
  platform::FileContents contents = files->ReadFile(path);
  if (contents.error) return nullptr;
  return std::make_shared<const TextRows>(platform::ParseCsv(contents.bytes));
}

// Reads the front row, so callers must rule out an empty table first.
std::size_t ColumnOf(const TextRows& rows, std::string_view name) {
  const platform::CsvRow& header = rows.front();
  for (std::size_t i = 0; i < header.size(); ++i)
    if (header[i] == name) return i;
  return header.size();
}

}  // namespace

std::string LineBreaks(std::string text) {
  std::replace(text.begin(), text.end(), '|', '\n');
  return text;
}

std::string CellByIdAndName(const TextRows* rows, std::string_view id, std::string_view name,
                            bool replaceMark) {
  if (rows == nullptr || rows->size() < 2 || id.empty()) return "";
  const std::size_t column = ColumnOf(*rows, name);
  for (std::size_t r = 1; r < rows->size(); ++r) {
    const platform::CsvRow& row = (*rows)[r];
    if (row.empty() || row[0] != id) continue;
    // The first row with the id decides: if it is too short for the column the answer is empty,
    // even when a later row repeats the id.
    if (column >= row.size()) return "";
    return replaceMark ? LineBreaks(row[column]) : row[column];
  }
  return "";
}

std::string CellByRowAndName(const TextRows* rows, std::size_t row, std::string_view name) {
  if (rows == nullptr || rows->empty() || row >= rows->size()) return "";
  const std::size_t column = ColumnOf(*rows, name);
  const platform::CsvRow& cells = (*rows)[row];
  return column < cells.size() ? cells[column] : "";
}

namespace TextTables {

const TextRows* Resource(std::string_view name) {
  if (auto* entry = FindEntry(Tables().resources, name)) return entry->rows.get();
  auto rows = Parse(Platform().assetDir / (std::string(name) + ".csv"));
  if (!rows) platform::Log("dont find " + std::string(name));
  // Stored even when null, so a missing table costs one read and one log line in the run. The
  // entry also shares ownership of the rows, which keeps the returned raw pointer valid after the
  // local one is gone.
  Tables().resources.push_back({std::string(name), rows});
  return rows.get();
}

const TextRows* File(std::string_view fullPath) {
  if (auto* entry = FindEntry(Tables().files, fullPath)) return entry->rows.get();
  return ReReadFile(fullPath);
}

const TextRows* ReReadFile(std::string_view fullPath) {
  auto rows = Parse(std::filesystem::path(fullPath));
  if (!rows) platform::Log("dont find:" + std::string(fullPath));
  if (auto* entry = FindEntry(Tables().files, fullPath)) {
    // The cache gives up the previous rows here, so a pointer obtained earlier for this path must
    // be fetched again after a re-read.
    entry->rows = rows;
  } else {
    Tables().files.push_back({std::string(fullPath), rows});
  }
  return rows.get();
}

bool ResourceRead(std::string_view name) {
  return FindEntry(Tables().resources, name) != nullptr;
}

}  // namespace TextTables
}  // namespace knoll
