#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/Csv.h"

namespace knoll {

/// The parsed rows of a text table: row 0 is the header, cell 0 of every row its id.
using TextRows = std::vector<platform::CsvRow>;

/// The text with every '|' turned into a line feed.
std::string LineBreaks(std::string text);

/// The cell of the first data row whose id is `id`, in the first column headed `name`; "" when the rows
/// are missing, `id` is "", or nothing matches. With `replaceMark`, '|' becomes a line feed.
std::string CellByIdAndName(const TextRows* rows, std::string_view id, std::string_view name,
                            bool replaceMark);

/// The cell of row number `row` (0 is the header) in the column headed `name`; "" when there is no such row,
/// column or cell.
std::string CellByRowAndName(const TextRows* rows, std::size_t row, std::string_view name);

/// The tables read in this run, each parsed once and kept whole for the rest of the run: the cache owns the
/// rows, so they outlive the reader that loaded them. A table that could not be read is kept as no rows.
struct TextTablesState {
  struct Entry {
    std::string key;
    std::shared_ptr<const TextRows> rows;  // null: the table could not be read
  };
  std::vector<Entry> resources;  // by resource name, in the order they were first read
  std::vector<Entry> files;      // by full path
};

namespace TextTables {

/// The rows of a shipped table ("menu", "Plot/en"), read from the asset folder at the first use.
const TextRows* Resource(std::string_view name);
/// The rows of a table in the data folder, read at the first use.
const TextRows* File(std::string_view fullPath);
/// Reads the file again, so that every reader of it sees what it holds now.
const TextRows* ReReadFile(std::string_view fullPath);
/// Whether a table of that name was read (or tried) in this run.
bool ResourceRead(std::string_view name);

}  // namespace TextTables
}  // namespace knoll
