#include "backend/WordList.h"

#include <iterator>

#include <utf8cpp/utf8.h>

namespace knoll::backend {
namespace {

std::u16string Utf16(std::string_view text) {
  std::string valid;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  std::u16string units;
  utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  return units;
}

}  // namespace

std::string Scramble(std::string_view text, std::string_view key) {
  const std::u16string keyUnits = Utf16(key);
  std::u16string units = Utf16(text);
  if (keyUnits.empty()) return std::string(text);
  for (std::size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(units[i] ^ keyUnits[i % keyUnits.size()]);
  std::string scrambled;
  // A unit can turn into half of a surrogate pair only from half of one, which the key's units in
  // U+0100..U+03FF keep on its side; any stray half still becomes U+FFFD rather than bad UTF-8.
  std::u16string checked;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      checked += unit;
      checked += units[++i];
    } else {
      checked += high || low ? u'\uFFFD' : unit;
    }
  }
  utf8::utf16to8(checked.begin(), checked.end(), std::back_inserter(scrambled));
  return scrambled;
}

std::string PackWordList(std::string_view lines, std::string_view key) {
  std::string joined;
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    std::string_view entry = lines.substr(0, end);
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    if (entry.ends_with('\r')) entry.remove_suffix(1);
    if (entry.empty()) continue;
    if (!joined.empty()) joined += ',';
    joined += entry;
  }
  return Scramble(joined, key);
}

}  // namespace knoll::backend
