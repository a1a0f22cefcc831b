// The plain form of a saved document, as it lies behind its seal, and the seal itself.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/store/Document.h"
#include "platform/store/Sealer.h"
#include "tests/fuzz/Check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace knoll::platform;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // Whatever a document decodes to is written again as the same values.
  if (const auto values = DecodeDocument(bytes)) {
    KNOLL_FUZZ_CHECK(values->is_object());
    const auto again = DecodeDocument(EncodeDocument(*values));
    KNOLL_FUZZ_CHECK(again && *again == *values);
  }

  // Bytes that were never sealed under the password never open, and sealed ones open to themselves.
  static const Sealer sealer("a password for the fuzz run");
  KNOLL_FUZZ_CHECK(!sealer.Open(bytes));
  const auto opened = sealer.Open(sealer.Seal(bytes));
  KNOLL_FUZZ_CHECK(opened && *opened == bytes);
  return 0;
}
