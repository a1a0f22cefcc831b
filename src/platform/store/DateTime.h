#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace knoll::platform {

/// A civil date and time as a wall clock shows it, to the millisecond, with no zone attached.
/// The default value is the zero date, 0001-01-01 00:00:00, which stands for a missing date.
/// Arithmetic saturates at the zero date and at the last millisecond of year 9999.
class DateTime {
 public:
  using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

  constexpr DateTime() = default;
  explicit DateTime(LocalTime time);

  /// The time of the given fields, or nothing when they name no real moment (a 30 February, an hour 24).
  static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0, int millisecond = 0);
  /// Reads "2026-06-15T10:00:00", optionally followed by '.' and three digits of milliseconds.
  static std::optional<DateTime> FromIso(std::string_view text);
  static DateTime Min();
  static DateTime Max();

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  /// Sunday is 0, Saturday 6.
  int DayOfWeek() const;
  /// Midnight at the start of this date.
  DateTime Date() const;
  bool IsZero() const { return *this == DateTime{}; }

  DateTime AddDays(double days) const;
  DateTime AddHours(double hours) const;
  DateTime AddSeconds(double seconds) const;

  /// How long after `earlier` this time lies; negative when it lies before.
  double DaysSince(DateTime earlier) const;
  double HoursSince(DateTime earlier) const;
  double SecondsSince(DateTime earlier) const;

  /// "2026-06-15T10:00:00", with ".250" added when the milliseconds are not zero.
  std::string ToIso() const;
  LocalTime TimePoint() const { return time_; }

  friend auto operator<=>(const DateTime&, const DateTime&) = default;  // NOLINT(modernize-use-nullptr)

 private:
  DateTime AddMilliseconds(double milliseconds) const;

  LocalTime time_ = std::chrono::local_days{std::chrono::year{1} / 1 / 1};
};

}  // namespace knoll::platform
