/*
 * Text, name and date helpers that keep no state of their own; only the new-day test reads shared
 * scene state. The scrambler, the whitespace removal and the length check go through UTF-16, so
 * they work on code units and not on bytes. Date text passes through the splitter and a strict
 * number parser, and one bad field turns the whole date into the zero date.
 */
#include "shell/BasicMethod.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "shell/EntreSceneState.h"
#include "shell/Utf16.h"

namespace knoll::BasicMethod {
namespace {

using platform::DateTime;

/// The 24 solar terms as (month, day) in the year 2020.
constexpr std::array<std::array<int, 2>, 24> kSolarTerms{
    {{2, 4},  {2, 19},  {3, 6},  {3, 21},  {4, 5},  {4, 20},  {5, 6}, {5, 21},
     {6, 6},  {6, 22},  {7, 7},  {7, 23},  {8, 8},  {8, 23},  {9, 8}, {9, 23},
     {10, 9}, {10, 24}, {11, 8}, {11, 23}, {12, 7}, {12, 22}, {1, 6}, {1, 21}}};
constexpr double kNearTermDays = 2.0;

bool IsWhiteSpace(char16_t u) {
  return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680 ||
         (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F ||
         u == 0x3000;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool ParseInt(std::string_view text, int& out) {
  text = Trim(text);
  // from_chars accepts a leading '-' but no '+', so the plus is dropped first. The end check below
  // then refuses leftovers, as in "7th".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

// The parts are views into `text`, so they must not outlive its characters.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(separator, start);
    // Without a further separator `at` is npos, and substr cuts the huge count to the end of the
    // text. Empty parts are kept: "a//b" split at '/' gives "a", "" and "b".
    parts.push_back(text.substr(start, at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::string DateToString(const DateTime& date) {
  return fmt::format("{}-{}-{}", date.Year(), date.Month(), date.Day());
}

DateTime StringToDate(std::string_view text) {
  const char separator = text.find('-') != std::string_view::npos ? '-' : '/';
  const std::vector<std::string_view> parts = Split(text, separator);
  int year = 0, month = 0, day = 0;
  if (parts.size() < 3 || !ParseInt(parts[0], year) || !ParseInt(parts[1], month) || !ParseInt(parts[2], day))
    return DateTime{};
  return DateTime::Make(year, month, day, 23, 59, 59).value_or(DateTime{});
}

bool NewDay(std::string_view date, bool useBeijingTime) {
  const EntreSceneState& entre = EntreStatics();
  const DateTime today = (useBeijingTime ? entre.boardTime : entre.lastRealTime).Date();
  // Both sides drop their time of day, so a text naming today is not a new day although it parses
  // to 23:59:59.
  return StringToDate(date).Date() < today;
}

bool NearJieqi(const DateTime& date) {
  // Moving the date into 2020, a leap year, keeps 29 February valid. 6 April is one day from the
  // term on 5 April and counts; 10 April is five days past it and ten before the next, and does
  // not.
  const auto in2020 = DateTime::Make(2020, date.Month(), date.Day());
  if (!in2020) return false;
  for (const auto& [month, day] : kSolarTerms)
    if (std::abs(in2020->DaysSince(*DateTime::Make(2020, month, day))) <= kNearTermDays) return true;
  return false;
}

std::string ConstructName(std::string_view playerName, Language language) {
  const std::string first = FirstCharacter(playerName);
  if (first.empty()) return "";
  return language == Language::en ? first + "." : "小" + first;
}

std::string TextEncrypt(std::string_view secretKey, std::string_view content) {
  // The empty-key check also keeps the modulo below from dividing by zero.
  if (content.empty() || secretKey.empty()) return std::string(content);
  const std::u16string key = ToUtf16(secretKey);
  std::u16string text = ToUtf16(content);
  for (std::size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(text[i] ^ key[i % key.size()]);
  return ToUtf8(text);
}

std::string DeleteAllSpace(std::string_view origin) {
  std::u16string text = ToUtf16(origin);
  std::erase_if(text, IsWhiteSpace);
  return ToUtf8(text);
}

std::string DeleteQuoteAndSpace(std::string_view origin) {
  while (!origin.empty() && origin.front() == '"') origin.remove_prefix(1);
  while (!origin.empty() && origin.back() == '"') origin.remove_suffix(1);
  return DeleteAllSpace(origin);
}

bool LimitedText(std::string_view input, int maxCharacters) {
  int weight = 0;
  for (char16_t u : ToUtf16(input)) {
    weight += (u >= 0x4E01 && u <= 0x9FBA) ? 2 : 1;
    // "小M" weighs 2 + 1 = 3: it passes a limit of 3 and fails a limit of 2.
    if (weight > maxCharacters) return false;
  }
  return true;
}

}  // namespace knoll::BasicMethod
