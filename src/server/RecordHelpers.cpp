/*
 * Turns the server's day and time texts into display and comparison forms, and builds the body of
 * an hour-card request.
 */
#include "server/RecordHelpers.h"

#include <fmt/format.h>

#include "platform/device/Log.h"
#include "shell/BasicMethod.h"

namespace knoll {

std::string StandardDay(const Clock& clock) {
  const std::string day = clock.Day.value_or("");
  if (day.find('-') == std::string::npos) return "n";
  const std::vector<std::string_view> parts = BasicMethod::Split(day, '-');
  auto trimZeros = [](std::string_view text) {
    // For text of zeros alone the search finds nothing and gives npos; the minimum clamps that to
    // the size, so substr returns "" instead of throwing.
    return std::string(text.substr(std::min(text.size(), text.find_first_not_of('0'))));
  };
  std::string month = parts.size() > 1 ? trimZeros(parts[1]) : "";
  std::string dayOfMonth = parts.size() > 2 ? trimZeros(parts[2]) : "";
  // For "20T" the last other character is at 1, so erasing starts at 2. With no other character
  // npos + 1 wraps to 0 and clears the string.
  dayOfMonth.erase(dayOfMonth.find_last_not_of('T') + 1);
  return std::string(parts[0]) + "/" + month + "/" + dayOfMonth;
}

std::string Hour(const Clock& clock) {
  const std::string time = clock.Time.value_or("");
  const std::size_t colon = time.find(':');
  if (colon == std::string::npos) {
    platform::Log(time);
    return time;
  }
  return time.substr(0, colon);
}

std::string DateToTomorrowString(const platform::DateTime& date) {
  // Adding the day before formatting carries month and year ends: 2024-12-31 gives 2025-01-01.
  const platform::DateTime next = date.AddDays(1);
  return fmt::format("{}-{:02}-{:02}", next.Year(), next.Month(), next.Day());
}

CardTime MakeCardTime(const std::vector<platform::DateTime>& dates, const std::vector<int>& hours) {
  CardTime body;
  // Two empty lists pass this test and give an empty list of hours, not an absent one.
  if (dates.size() != hours.size()) return body;
  std::vector<CardTime::Body> reserved;
  for (std::size_t i = 0; i < dates.size(); ++i)
    reserved.push_back({DateToTomorrowString(dates[i]), hours[i]});
  body.Time = std::move(reserved);
  return body;
}

}  // namespace knoll
