/*
 * Parses the support commands typed by a player and turns hill ids into neighbour codes and back,
 * with plain functions that keep no state. Match names the command; its caller then passes the
 * text or its command word to the reader for that command. A reader given text it cannot use
 * returns a fallback of 0, 1 or nothing.
 */
#include "server/SupportCommand.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "platform/store/Base64.h"
#include "platform/store/DateTime.h"

namespace knoll::SupportCommand {
namespace {

constexpr std::size_t kBirthdayTextLimit = 15;
// "#BIRTHDAY" has nine characters, so with a single '#' the month starts at index 9.
constexpr std::size_t kBirthdayMonthAt = 9;
constexpr int kMostTreeDays = 1000;
constexpr std::size_t kHillIdLength = 32;
/// A leap year, so that 29 February is a birthday.
constexpr int kBirthdayYear = 2000;

constexpr std::array<std::pair<std::string_view, Word>, 18> kExact{{
    {"RESETHILLID", Word::RESETHILLID},
    {"UPLOADTOCLOUD", Word::UPLOADTOCLOUD},
    {"DOWNLOAD", Word::DOWNLOAD},
    {"KEY", Word::KEY},
    {"LANGUAGE", Word::LANGUAGE},
    {"TRYREPAIRSAVEFILE", Word::TRYREPAIRSAVEFILE},
    {"TRYREPAIRSAVEFILE2", Word::TRYREPAIRSAVEFILE2},
    {"DELETEFORBIDDENLIST", Word::DELETEFORBIDDENLIST},
    {"DELETETEMP", Word::DELETETEMP},
    {"RESETFCM", Word::RESETFCM},
    {"CLEARCONSTELLATION", Word::CLEARCONSTELLATION},
    {"RESTORE", Word::RESTORE},
    {"WAKE", Word::WAKE},
    {"CUSTOMLOGIN", Word::CUSTOMLOGIN},
    {"DOORPLATE", Word::DOORPLATE},
    {"RESETACCOUNT", Word::RESETACCOUNT},
    {"DELETEREPEATLETTER", Word::DELETEREPEATLETTER},
    {"WORLDDIARY", Word::WORLDDIARY},
}};

/// The leading number of the text, or 0.
int LeadingNumber(std::string_view text) {
  int value = 0;
  // Reading stops at the first character that is no digit, so "12ab" gives 12; a number too large
  // for an int gives 0.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() ? value : 0;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string_view CommandWord(std::string_view text) {
  // The result is a view into the argument and must not outlive it. "##KEY" gives "KEY", and a
  // text of '#' alone gives an empty view.
  const auto first = text.find_first_not_of('#');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

Word Match(std::string_view text) {
  const std::string_view word = CommandWord(text);
  // Whole names go first; the looser searches below are for commands that carry a number.
  for (const auto& [name, value] : kExact)
    if (word == name) return value;
  if (word.find("DELETELETTER") != std::string_view::npos) return Word::DELETELETTER;
  if (word.find("BIRTHDAY") != std::string_view::npos && text.size() < kBirthdayTextLimit)
    return Word::BIRTHDAY;
  if (word.find("TREEREMAIN") != std::string_view::npos) return Word::TREEREMAIN;
  return Word::none;
}

int DeleteLetterNumber(std::string_view word) {
  constexpr std::string_view kName = "DELETELETTER";
  const auto at = word.find(kName);
  if (at == std::string_view::npos) return 0;
  // The name is cut out and what stood around it is joined, so "DELETELETTER#12" leaves "#12" and
  // reads as 12.
  std::string rest(word.substr(0, at));
  rest += word.substr(at + kName.size());
  const std::string_view digits = CommandWord(rest);
  return AllDigits(digits) ? LeadingNumber(digits) : 0;
}

std::optional<MonthDay> Birthday(std::string_view text) {
  // At least 13 characters are needed, as in "#BIRTHDAY0229". A second '#' shifts the text, so the
  // month would start with 'Y' and nothing is returned.
  if (text.size() < kBirthdayMonthAt + 4) return std::nullopt;
  MonthDay birthday{std::string(text.substr(kBirthdayMonthAt, 2)),
                    std::string(text.substr(kBirthdayMonthAt + 2, 2))};
  if (!AllDigits(birthday.month) || !AllDigits(birthday.day)) return std::nullopt;
  if (!platform::DateTime::Make(kBirthdayYear, LeadingNumber(birthday.month), LeadingNumber(birthday.day)))
    return std::nullopt;
  return birthday;
}

int TreeRemain(std::string_view text) {
  const auto n = text.find('N');
  const std::string_view rest = n == std::string_view::npos ? std::string_view() : text.substr(n + 1);
  // Fewer than ten digits fit an int; a longer number counts as 0 and so becomes 1.
  // "TREEREMAIN5000" gives 1000.
  const int days = AllDigits(rest) && rest.size() < 10 ? LeadingNumber(rest) : 0;
  return std::clamp(days < 2 ? 1 : days, 1, kMostTreeDays);
}

std::string DoorPlateCode(std::string_view seed_id) {
  return platform::Base64Encode(seed_id);
}

bool IsBase64(std::string_view code) {
  return platform::Base64Decode(code).has_value();
}

std::optional<std::string> HillOfDoorPlate(std::string_view code) {
  const auto id = platform::Base64Decode(code);
  // Valid Base64 of another length or with other characters is refused here, while IsBase64
  // accepts it.
  if (!id || id->size() != kHillIdLength) return std::nullopt;
  const bool hex = std::all_of(id->begin(), id->end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  });
  if (!hex) return std::nullopt;
  return id;
}

}  // namespace knoll::SupportCommand
