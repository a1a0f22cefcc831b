#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace knoll::backend {

using CsvRow = std::vector<std::string>;

/// The rows of a CSV text: cells separated by ',', a cell in double quotes may hold commas, line
/// breaks and doubled double quotes; lines end in LF or CRLF; a leading byte-order mark is skipped.
/// Nothing when a quoted cell is not closed or a quote stands inside an unquoted cell; `error` then
/// says on which line.
std::optional<std::vector<CsvRow>> ParseCsv(std::string_view text, std::string& error);

}  // namespace knoll::backend
