#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace knoll::backend {

using TimePoint = std::chrono::system_clock::time_point;

/// The game's calendar is China's: UTC+8, whatever the machine's zone.
constexpr std::chrono::hours kGameZoneOffset{8};

/// The UTC+8 wall time of an instant, as a time point whose "UTC" fields read as UTC+8.
std::chrono::sys_seconds GameWallTime(TimePoint now);

/// The UTC+8 calendar day of an instant.
std::chrono::sys_days GameDay(TimePoint now);

/// YYYY-MM-DD, with a four-digit year and two-digit month and day.
std::string DayText(std::chrono::sys_days day);

/// HH:MM:SS.
std::string TimeText(std::chrono::sys_seconds wallTime);

/// A day written YYYY-MM-DD (month and day may have one digit); nothing for any other text or a day
/// that does not exist.
std::optional<std::chrono::sys_days> ParseDay(std::string_view text);

/// The game's seasons: spring from 3 February, summer from 5 May, autumn from 7 August, winter from
/// 7 November. The numbers are the game's own.
enum class Season { spring = 1, summer = 2, autume = 3, winter = 4 };
Season SeasonOf(std::chrono::sys_days day);

}  // namespace knoll::backend
