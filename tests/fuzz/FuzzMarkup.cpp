// Texts with style tags, and texts that players typed.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/text/Markup.h"
#include "tests/fuzz/Check.h"

namespace {

// sourceOf holds one source offset for each element of shown, so the two must be equally long. A
// span may be empty or end exactly at the end of shown.
void CheckShape(const knoll::MarkedText& text, std::size_t sourceBytes) {
  KNOLL_FUZZ_CHECK(text.sourceOf.size() == text.shown.size());
  for (const std::size_t from : text.sourceOf) KNOLL_FUZZ_CHECK(from < sourceBytes);
  for (const knoll::TextSpan& span : text.spans)
    KNOLL_FUZZ_CHECK(span.begin <= span.end && span.end <= text.shown.size());
  // The loop goes one past the last index, because SourceStart must also answer for the end of the
  // shown text; there sourceBytes itself is a valid result.
  for (std::size_t i = 0; i <= text.shown.size(); ++i) KNOLL_FUZZ_CHECK(text.SourceStart(i) <= sourceBytes);
  KNOLL_FUZZ_CHECK(knoll::CharacterCount(text.shown, text.shown.size()) >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  CheckShape(knoll::ParseMarkup(source), size);
  const knoll::MarkedText plain = knoll::PlainText(source);
  CheckShape(plain, size);
  KNOLL_FUZZ_CHECK(plain.spans.empty());
  return 0;
}
