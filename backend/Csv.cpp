/*
 * Splits CSV text into rows in one pass, a character at a time. Two flags hold the state: quoted
 * while inside double quotes, wasQuoted from the closing quote to the end of that cell. Line
 * breaks are counted in both states so that an error names the right line, and the first error
 * ends the parse.
 */
#include "backend/Csv.h"

namespace knoll::backend {

std::optional<std::vector<CsvRow>> ParseCsv(std::string_view text, std::string& error) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  std::vector<CsvRow> rows;
  CsvRow row;
  std::string cell;
  bool quoted = false;     // inside a quoted cell
  bool wasQuoted = false;  // the current cell was quoted and has been closed
  int line = 1;
  int quoteLine = 1;  // where the open quoted cell began
  const auto fail = [&](const char* what) {
    error = "line " + std::to_string(line) + ": " + what;
    return std::nullopt;
  };
  const auto endCell = [&] {
    row.push_back(std::move(cell));
    // A moved-from string has no known content, so it is cleared before the next cell.
    cell.clear();
    wasQuoted = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
        wasQuoted = true;
      } else {
        if (c == '\n') ++line;
        cell += c;
      }
      continue;
    }
    if (c == ',') {
      endCell();
    } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      if (c == '\r') ++i;
      endCell();
      rows.push_back(std::move(row));
      row.clear();
      ++line;
    } else if (c == '"') {
      if (!cell.empty() || wasQuoted) return fail("a double quote inside a cell that is not quoted");
      quoted = true;
      quoteLine = line;
    } else {
      if (wasQuoted) return fail("text after the closing double quote of a cell");
      cell += c;
    }
  }
  if (quoted) {
    line = quoteLine;
    return fail("a quoted cell is not closed");
  }
  // Keeps a last row that has no line break: "a," gives "a" and an empty cell, and a lone pair of
  // quotes gives one empty cell. A text ending in a line break adds no further row.
  if (!cell.empty() || !row.empty() || wasQuoted) {
    endCell();
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace knoll::backend
