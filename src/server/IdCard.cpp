/*
 * Answers play-time questions by pure computation on ID numbers, birth dates and a clock passed
 * in. HasValidForm takes 18-character numbers only, while GetDate just slices by length and checks
 * no digits, so its text is only as good as the number given.
 */
#include "server/IdCard.h"

#include <array>

#include "shell/BasicMethod.h"

namespace knoll::IdCard {
namespace {

constexpr std::size_t kLength = 18;
constexpr std::size_t kOldLength = 15;
constexpr std::array<int, 17> kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10X98765432";

// Characters must already be digits; HasValidForm calls this after its loop has proved that for
// the first 17.
int Digits(std::string_view text) {
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

bool HasValidForm(std::string_view number) {
  if (number.size() != kLength) return false;
  int sum = 0;
  for (std::size_t i = 0; i < kWeights.size(); ++i) {
    if (number[i] < '0' || number[i] > '9') return false;
    sum += (number[i] - '0') * kWeights[i];
  }
  const char last = number[kLength - 1] == 'x' ? 'X' : number[kLength - 1];
  // A sum of 167 leaves 2, which picks 'X'; a sum of 165 leaves 0 and picks '1'.
  if (last != kCheckCharacters[sum % 11]) return false;
  // A birth date that no calendar has is a typing slip, not a person.
  return platform::DateTime::Make(Digits(number.substr(6, 4)), Digits(number.substr(10, 2)),
                                  Digits(number.substr(12, 2)))
      .has_value();
}

std::string GetDate(std::string_view number) {
  const std::string text(number);
  if (number.size() == kLength)
    return text.substr(6, 4) + "-" + text.substr(10, 2) + "-" + text.substr(12, 2);
  if (number.size() == kOldLength)
    return "19" + text.substr(6, 2) + "-" + text.substr(8, 2) + "-" + text.substr(10, 2);
  return " ";
}

bool IsMinor(std::string_view birth, const platform::DateTime& now) {
  const platform::DateTime born = BasicMethod::StringToDate(birth);
  // The floating-point division keeps part days, so one second past 6570 days no longer counts as
  // a minor.
  return now.SecondsSince(born) / 86400.0 <= kAdultDays;
}

bool AllowedDay(const platform::DateTime& now) {
  const int day = now.DayOfWeek();
  return day == 5 || day == 6 || day == 0;
}

bool MinorMayPlay(const platform::DateTime& now, int countedMinutes) {
  // A count of 60 still passes and 61 does not.
  return now.Hour() == kMinorHour && countedMinutes <= kMinorMinutes && AllowedDay(now);
}

}  // namespace knoll::IdCard
