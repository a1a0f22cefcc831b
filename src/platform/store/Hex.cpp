/*
 * Writes bytes as hexadecimal text, high half first, so the byte 0xAF becomes "af" or "AF".
 */
#include "platform/store/Hex.h"

namespace knoll::platform {

std::string HexDigits(std::string_view bytes, LetterCase letters) {
  const char* digits = letters == LetterCase::lower ? "0123456789abcdef" : "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    // Where `char` is signed, bytes from 0x80 up are negative and would index before the table.
    const auto byte = static_cast<unsigned char>(c);
    text += digits[byte >> 4];
    text += digits[byte & 0x0f];
  }
  return text;
}

}  // namespace knoll::platform
