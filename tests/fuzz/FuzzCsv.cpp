// Text tables and the game's own CSV files, damaged or not.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/store/Csv.h"
#include "tests/fuzz/Check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace knoll::platform;
  const auto rows = ParseCsv(std::string_view(reinterpret_cast<const char*>(data), size));

  // Rows written in the game's form read back as they were, blank rows aside, which the reader skips.
  std::vector<CsvRow> kept;
  for (const CsvRow& row : rows)
    if (!(row.size() == 1 && row[0].empty()) && !row.empty()) kept.push_back(row);
  KNOLL_FUZZ_CHECK(ParseCsv(CsvFile(kept)) == kept);
  return 0;
}
