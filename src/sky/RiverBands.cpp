/*
 * Reads river bands from CSV text, passing over the first row and leaving out rows that are short,
 * not numeric, or without a positive width and height.
 */
#include "sky/RiverBands.h"

#include <cmath>
#include <string>

#include "platform/store/Csv.h"

namespace knoll {
namespace {

enum Column { kLeft, kBottom, kRight, kTop, kColumns };

// std::stof stops at the first character it cannot use, so "3.5m" is refused because only 3 of its
// 4 characters were read. An empty cell throws, and "inf" or "nan" fails the finite test.
bool ReadNumber(const std::string& cell, float& out) {
  try {
    std::size_t used = 0;
    out = std::stof(cell, &used);
    return used == cell.size() && std::isfinite(out);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::vector<RiverBand> ParseRiverBands(std::string_view csv) {
  std::vector<RiverBand> bands;
  const std::vector<platform::CsvRow> rows = platform::ParseCsv(csv);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const platform::CsvRow& row = rows[i];
    RiverBand band;
    if (row.size() < kColumns || !ReadNumber(row[kLeft], band.low.x) ||
        !ReadNumber(row[kBottom], band.low.y) || !ReadNumber(row[kRight], band.high.x) ||
        !ReadNumber(row[kTop], band.high.y))
      continue;
    if (band.high.x > band.low.x && band.high.y > band.low.y) bands.push_back(band);
  }
  return bands;
}

}  // namespace knoll
