// Every record the server's replies and the game's requests carry, read from any text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/wire/Records.h"
#include "tests/fuzz/Check.h"

namespace {

/// A record that reads is written again as a text that reads as the same record.
template <typename Record>
void ReadsBack(std::string_view text) {
  const auto record = knoll::ReadRecord<Record>(text);
  if (!record) return;
  const std::string written = knoll::WriteRecord(*record);
  const auto again = knoll::ReadRecord<Record>(written);
  KNOLL_FUZZ_CHECK(again.has_value());
  KNOLL_FUZZ_CHECK(knoll::WriteRecord(*again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace knoll;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Every record of the wire, so that a new one is fuzzed as soon as it is listed.
#define KNOLL_READS_BACK(Record) ReadsBack<Record>(text);
  KNOLL_WIRE_RECORDS(KNOLL_READS_BACK)
#undef KNOLL_READS_BACK
  return 0;
}
