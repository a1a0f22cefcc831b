#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace knoll::platform {

using CsvRow = std::vector<std::string>;

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

/// The rows of a CSV text. Quoted cells may hold commas, doubled quotes and line breaks; a byte-order
/// mark at the start and blank lines are skipped, cells keep their spaces, and lines may end in a line feed
/// or in a carriage return and line feed. Damaged text gives what can be read of it rather than nothing.
std::vector<CsvRow> ParseCsv(std::string_view text);

/// One line in the game's form, ended by a line feed: a cell is wrapped in double quotes, with each
/// double quote doubled, when it holds a comma, a double quote, a carriage return or a line feed.
std::string CsvLine(const CsvRow& cells);

/// A whole new file in the game's form: the UTF-8 byte-order mark, then one line per row. Rows added
/// to an existing file are plain `CsvLine`s.
std::string CsvFile(const std::vector<CsvRow>& rows);

}  // namespace knoll::platform
