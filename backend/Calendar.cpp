/*
 * Turns instants into the game's UTC+8 days, clock texts and seasons, and reads day texts back.
 * GameWallTime shifts the instant by eight hours, and GameDay cuts that shifted time to whole
 * days, so the two agree on when a day begins. A result of GameWallTime already carries the offset
 * and must not be passed in again as an instant.
 */
#include "backend/Calendar.h"

#include <charconv>
#include <cstdio>

namespace knoll::backend {

using namespace std::chrono;

sys_seconds GameWallTime(TimePoint now) {
  // 17:30 UTC on 1 May becomes 01:30 on 2 May, so GameDay gives 2 May. floor also rounds down
  // before 1970, where a cast would round up.
  return floor<seconds>(now) + kGameZoneOffset;
}

sys_days GameDay(TimePoint now) {
  return floor<days>(GameWallTime(now));
}

std::string DayText(sys_days day) {
  const year_month_day date{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::string TimeText(sys_seconds wallTime) {
  const hh_mm_ss<seconds> time{wallTime - floor<days>(wallTime)};
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
  return text;
}

namespace {

/// Reads a whole run of 1 to maxDigits decimal digits.
std::optional<int> Number(std::string_view text, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<sys_days> ParseDay(std::string_view text) {
  const std::size_t first = text.find('-');
  const std::size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto y = Number(text.substr(0, first), 4);
  const auto m = Number(text.substr(first + 1, second - first - 1), 2);
  const auto d = Number(text.substr(second + 1), 2);
  // Number also takes shorter runs, so the length test is what keeps "24-5-1" from being read as
  // the year 24.
  if (!y || !m || !d || text.substr(0, first).size() != 4) return std::nullopt;
  const year_month_day date{year{*y}, month{static_cast<unsigned>(*m)}, day{static_cast<unsigned>(*d)}};
  if (!date.ok()) return std::nullopt;
  return sys_days{date};
}

Season SeasonOf(sys_days day) {
  const year_month_day date{day};
  const auto start = [&](unsigned m, unsigned d) { return sys_days{date.year() / month{m} / d}; };
  // The starts are tested from the latest back, within the day's own year. Winter spans New Year
  // and needs both ends: 15 January is before 3 February, while 6 August falls through to summer.
  if (day >= start(11, 7) || day < start(2, 3)) return Season::winter;
  if (day >= start(8, 7)) return Season::autume;
  if (day >= start(5, 5)) return Season::summer;
  return Season::spring;
}

}  // namespace knoll::backend
