#pragma once

#include <cstddef>
#include <string_view>

namespace knoll {

/// Steps through UTF-8 by whole characters, so that an edit never splits one. A stray byte counts as a
/// character of its own.
inline bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

inline std::size_t NextCharacter(std::string_view text, std::size_t byte) {
  if (byte >= text.size()) return text.size();
  ++byte;
  while (byte < text.size() && IsContinuationByte(text[byte])) ++byte;
  return byte;
}

inline std::size_t PreviousCharacter(std::string_view text, std::size_t byte) {
  if (byte == 0) return 0;
  byte = byte > text.size() ? text.size() : byte;
  --byte;
  while (byte > 0 && IsContinuationByte(text[byte])) --byte;
  return byte;
}

/// The byte at which the n-th character begins, or the text's end.
inline std::size_t ByteOfCharacter(std::string_view text, int n) {
  std::size_t byte = 0;
  for (int i = 0; i < n && byte < text.size(); ++i) byte = NextCharacter(text, byte);
  return byte;
}

}  // namespace knoll
