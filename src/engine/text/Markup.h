#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace knoll {

/// A style over a range of bytes of the shown text.
struct TextSpan {
  enum class Kind { Bold, Color, Size };
  Kind kind;
  std::size_t begin, end;
  std::uint32_t rgba = 0;  // Color: 0xRRGGBBAA
  float size = 0;          // Size: in the layout's units
};

/// Text as it is shown, with its styles and, for each of its bytes, where that byte came from in the source.
/// A byte that is not UTF-8 is shown as U+FFFD.
struct MarkedText {
  std::string shown;
  std::vector<TextSpan> spans;
  std::vector<std::size_t> sourceOf;  // one entry per byte of `shown`

  /// Where in the source a piece of shown text that begins at this byte begins: just after the byte before
  /// it, so that the tags which open the piece belong to it.
  std::size_t SourceStart(std::size_t shownByte) const;
};

/// Obeys the tags `<b>`, `<color=#rrggbb>` (or `#rrggbbaa`) and `<size=N>` and their closing tags. Anything
/// else that looks like a tag is shown as it stands; a closing tag with nothing open is dropped, and tags
/// left open end with the text.
MarkedText ParseMarkup(std::string_view source);

/// Text a player wrote: shown exactly as typed, tags included, and never obeyed.
MarkedText PlainText(std::string_view source);

/// The number of characters (code points) in the first `bytes` bytes of a UTF-8 text.
int CharacterCount(std::string_view text, std::size_t bytes);

}  // namespace knoll
