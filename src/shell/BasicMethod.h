#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/store/DateTime.h"
#include "shell/Language.h"

namespace knoll::BasicMethod {

/// The parts of the text between its separators, in order; one part when it holds none.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Year, month and day without leading zeros, joined by '-': 2021-3-7.
std::string DateToString(const platform::DateTime& date);

/// The day that the text names ("2021-3-7", "2021/03/07") at 23:59:59, or the zero date when it names none.
platform::DateTime StringToDate(std::string_view text);

/// The named day lies before the game's today, or before today in UTC+8. Text that is no date is a new day.
bool NewDay(std::string_view date, bool useBeijingTime = false);

/// The date lies within two days of one of the 24 solar terms (taken in the year 2020).
bool NearJieqi(const platform::DateTime& date);

/// The short public form of a player's name: "M." in English, "小M" otherwise; "" stays "".
std::string ConstructName(std::string_view playerName, Language language);

/// The text scrambler: each UTF-16 unit XOR the key's unit at the same index modulo the key's length.
/// Applying it twice with the same key gives the text back.
std::string TextEncrypt(std::string_view secretKey, std::string_view content);
inline std::string TextDecrypt(std::string_view secretKey, std::string_view content) {
  return TextEncrypt(secretKey, content);
}

/// The text without any whitespace character.
std::string DeleteAllSpace(std::string_view origin);
/// The text with every '"' trimmed from both ends, then without any whitespace character.
std::string DeleteQuoteAndSpace(std::string_view origin);

/// The weighted length is at most `maxCharacters`: a UTF-16 unit from U+4E01 to U+9FBA weighs 2, any other 1.
bool LimitedText(std::string_view input, int maxCharacters);

}  // namespace knoll::BasicMethod
