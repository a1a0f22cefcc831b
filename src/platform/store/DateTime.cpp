/*
 * Keeps a date and time as one count of milliseconds and derives the calendar fields from it on
 * demand. Times built from fields, from ISO text or by arithmetic pass through the clamping
 * constructor, so the count stays between `Min` and `Max`. `FromIso` reads the digits and leaves
 * the judgement of their ranges to `Make`. The additions convert their unit and meet in
 * `AddMilliseconds`, where rounding and saturation happen; the differences likewise build on
 * `SecondsSince`.
 */
#include "platform/store/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace knoll::platform {
namespace {

using namespace std::chrono;

constexpr double kMillisecondsPerSecond = 1000.0;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kSecondsPerDay = 86400.0;

struct Fields {
  year_month_day date;
  hh_mm_ss<milliseconds> time;
};

Fields Split(DateTime::LocalTime time) {
  // `floor` goes to the earlier day even for counts before 1970, which are negative, so the time
  // of day is never negative: -1 ms splits into 1969-12-31 and 23:59:59.999.
  const local_days day = floor<days>(time);
  return {year_month_day{day}, hh_mm_ss<milliseconds>{time - day}};
}

/// Reads exactly `digits` decimal digits at `at`, or nothing.
std::optional<int> ReadNumber(std::string_view text, std::size_t at, std::size_t digits) {
  if (at + digits > text.size()) return std::nullopt;
  int value = 0;
  const char* first = text.data() + at;
  const char* last = first + digits;
  // `from_chars` alone would accept a minus sign or stop early at a letter, so "-5" and "1x" are
  // refused here.
  if (!std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  std::from_chars(first, last, value);
  return value;
}

}  // namespace

DateTime::DateTime(LocalTime time) : time_(std::clamp(time, Min().time_, Max().time_)) {}

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute, int second,
                                       int millisecond) {
  // The chrono types are spelled in full because the parameters `year`, `month` and `day` hide
  // their names.
  const year_month_day date{std::chrono::year{year}, std::chrono::month(static_cast<unsigned>(month)),
                            std::chrono::day(static_cast<unsigned>(day))};
  // `ok` knows the length of each month and the leap years: 2024-02-29 passes and 2023-02-29 does
  // not. The limits on the year match `Min` and `Max`, so the constructor has nothing to clamp.
  const bool inRange = year >= 1 && year <= 9999 && month >= 1 && day >= 1 && date.ok();
  const bool timeOk = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
                      millisecond >= 0 && millisecond < 1000;
  if (!inRange || !timeOk) return std::nullopt;
  return DateTime{local_days{date} + hours{hour} + minutes{minute} + seconds{second} +
                  milliseconds{millisecond}};
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
  // The positions of "YYYY-MM-DDTHH:MM:SS" and of the optional ".mmm".
  constexpr std::size_t kLength = 19;
  constexpr std::size_t kLengthWithMilliseconds = 23;
  // The length is settled before any fixed position is read, so the indexing below stays inside
  // the text. A trailing 'Z' makes 20 characters and is refused.
  if (text.size() != kLength && text.size() != kLengthWithMilliseconds) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  int millisecond = 0;
  if (text.size() == kLengthWithMilliseconds) {
    const auto fraction = ReadNumber(text, 20, 3);
    if (text[19] != '.' || !fraction) return std::nullopt;
    millisecond = *fraction;
  }
  const auto year = ReadNumber(text, 0, 4), month = ReadNumber(text, 5, 2), day = ReadNumber(text, 8, 2);
  const auto hour = ReadNumber(text, 11, 2), minute = ReadNumber(text, 14, 2);
  const auto second = ReadNumber(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  return Make(*year, *month, *day, *hour, *minute, *second, millisecond);
}

DateTime DateTime::Min() {
  return DateTime{};
}

DateTime DateTime::Max() {
  DateTime last;
  // Sets the field directly, since the public constructor calls `Max` for its clamping and would
  // recurse without end. The value is midnight after 9999-12-31 less one millisecond.
  last.time_ = local_days{std::chrono::year{9999} / 12 / 31} + days{1} - milliseconds{1};
  return last;
}

int DateTime::Year() const {
  return static_cast<int>(Split(time_).date.year());
}
int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(Split(time_).date.month()));
}
int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(Split(time_).date.day()));
}
int DateTime::Hour() const {
  return static_cast<int>(Split(time_).time.hours().count());
}
int DateTime::Minute() const {
  return static_cast<int>(Split(time_).time.minutes().count());
}
int DateTime::Second() const {
  return static_cast<int>(Split(time_).time.seconds().count());
}
int DateTime::Millisecond() const {
  return static_cast<int>(Split(time_).time.subseconds().count());
}

int DateTime::DayOfWeek() const {
  // The weekday comes from the day count alone: 2026-06-15 is a Monday and gives 1.
  return static_cast<int>(weekday{floor<days>(time_)}.c_encoding());
}

DateTime DateTime::Date() const {
  return DateTime{floor<days>(time_)};
}

// Fractions count, so 1.5 days add 129,600,000 ms. A day is 24 hours on the clock face, as no zone
// is known here.
DateTime DateTime::AddDays(double days) const {
  return AddMilliseconds(days * kSecondsPerDay * kMillisecondsPerSecond);
}
DateTime DateTime::AddHours(double hours) const {
  return AddMilliseconds(hours * kSecondsPerHour * kMillisecondsPerSecond);
}
DateTime DateTime::AddSeconds(double seconds) const {
  return AddMilliseconds(seconds * kMillisecondsPerSecond);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
  // Saved lifetimes also come from other players, so a huge, infinite or missing amount must not
  // overflow: it is bounded by the whole calendar before it becomes an integer.
  if (std::isnan(milliseconds)) return *this;
  // The span is about 3.2e14 ms, which a double holds exactly and a 64-bit integer holds with
  // ease, so the rounding cannot overflow.
  const double span = static_cast<double>((Max().time_ - Min().time_).count());
  const auto step = static_cast<std::int64_t>(std::llround(std::clamp(milliseconds, -span, span)));
  // The second bound depends on where this time stands. Five seconds before the zero date, the
  // step is -5000 but the lower bound is 0, so the result stays at the zero date.
  const auto reachable = std::clamp(step, (Min().time_ - time_).count(), (Max().time_ - time_).count());
  return DateTime{time_ + std::chrono::milliseconds{reachable}};
}

// Compares clock faces: both times should be in the same zone, and an hour skipped or repeated by
// daylight saving between them is not accounted for.
double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>((time_ - earlier.time_).count()) / kMillisecondsPerSecond;
}
double DateTime::HoursSince(DateTime earlier) const {
  return SecondsSince(earlier) / kSecondsPerHour;
}
double DateTime::DaysSince(DateTime earlier) const {
  return SecondsSince(earlier) / kSecondsPerDay;
}

std::string DateTime::ToIso() const {
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(),
                                   Hour(), Minute(), Second());
  std::string iso(text, static_cast<std::size_t>(length));
  // Three digits with leading zeros, so 7 ms becomes ".007" and the text has the 23 characters
  // that `FromIso` expects.
  if (Millisecond() != 0) {
    std::snprintf(text, sizeof text, ".%03d", Millisecond());
    iso += text;
  }
  return iso;
}

}  // namespace knoll::platform
