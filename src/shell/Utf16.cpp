/*
 * Converts between UTF-8 and UTF-16 and cuts off a text's first character. Each function repairs
 * broken input before it decodes, so bad bytes or lone surrogates turn into U+FFFD.
 */
#include "shell/Utf16.h"

#include <utf8.h>

namespace knoll {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsHigh(char16_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLow(char16_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::string valid;
  // The repair must come first, because utf8to16 throws on invalid bytes.
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  std::u16string out;
  utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(out));
  return out;
}

std::string ToUtf8(std::u16string_view text) {
  // Lone halves of a surrogate pair cannot be written as UTF-8; they become the replacement character.
  std::u16string sound;
  sound.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    // D83D followed by DE00 is kept as a pair; D83D followed by 'A' gives U+FFFD, and 'A' is
    // handled in the next round.
    if (IsHigh(u) && i + 1 < text.size() && IsLow(text[i + 1])) {
      sound += u;
      sound += text[++i];
    } else {
      sound += (IsHigh(u) || IsLow(u)) ? kReplacement : u;
    }
  }
  std::string out;
  utf8::utf16to8(sound.begin(), sound.end(), std::back_inserter(out));
  return out;
}

std::string FirstCharacter(std::string_view text) {
  std::string valid;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  // utf8::next throws when there is nothing to read.
  if (valid.empty()) return "";
  auto it = valid.begin();
  utf8::next(it, valid.end());
  return std::string(valid.begin(), it);
}

}  // namespace knoll
