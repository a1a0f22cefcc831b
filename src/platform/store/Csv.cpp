/*
 * Reads and writes CSV text through libcsv. Reading is driven by callbacks: the parser hands
 * finished cells to `EndCell` and row ends to `EndRow`, and both gather them in one `Reading` that
 * travels as the untyped data pointer. Writing builds the line directly and calls the library only
 * for cells that need quotes.
 */
#include "platform/store/Csv.h"

#include <csv.h>

#include <memory>
#include <stdexcept>

namespace knoll::platform {
namespace {

struct Reading {
  std::vector<CsvRow> rows;
  CsvRow row;
};

void EndCell(void* cell, std::size_t length, void* data) {
  auto& reading = *static_cast<Reading*>(data);
  reading.row.emplace_back(static_cast<const char*>(cell), length);
}

void EndRow(int /*terminator*/, void* data) {
  auto& reading = *static_cast<Reading*>(data);
  reading.rows.push_back(std::move(reading.row));
  // A moved-from vector has no promised content, so it is emptied before the next row's cells
  // arrive.
  reading.row.clear();
}

/// Spaces belong to the cell: no character is trimmed.
int NeverSpace(unsigned char /*c*/) {
  return 0;
}

// `csv_free` releases the parser's inner buffer but not the struct itself, which came from `new`.
struct ParserDeleter {
  void operator()(csv_parser* parser) const {
    csv_free(parser);
    delete parser;
  }
};

bool NeedsQuotes(std::string_view cell) {
  return cell.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) {
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  std::unique_ptr<csv_parser, ParserDeleter> parser{new csv_parser{}};
  if (csv_init(parser.get(), 0) != 0) throw std::bad_alloc();
  csv_set_space_func(parser.get(), NeverSpace);
  Reading reading;
  csv_parse(parser.get(), text.data(), text.size(), EndCell, EndRow, &reading);
  // Hands over a last row that has no line end; without this call it would be lost.
  csv_fini(parser.get(), EndCell, EndRow, &reading);
  return std::move(reading.rows);
}

std::string CsvLine(const CsvRow& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ',';
    const std::string& cell = cells[i];
    if (!NeedsQuotes(cell)) {
      line += cell;
      continue;
    }
    // The writer of the library always quotes, doubling each quote; it is asked only when quotes are due.
    std::string quoted(cell.size() * 2 + 2, '\0');
    // The room allows for a cell made only of quotes. For a"b, 8 bytes shrink to the 6 written:
    // "a""b".
    quoted.resize(csv_write(quoted.data(), quoted.size(), cell.data(), cell.size()));
    line += quoted;
  }
  line += '\n';
  return line;
}

std::string CsvFile(const std::vector<CsvRow>& rows) {
  std::string text(kUtf8ByteOrderMark);
  for (const CsvRow& row : rows) text += CsvLine(row);
  return text;
}

}  // namespace knoll::platform
