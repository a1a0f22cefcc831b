#pragma once

#include <string>
#include <string_view>

#include "platform/store/DateTime.h"

namespace knoll::IdCard {

/// An 18-character national ID number: 17 digits, a birth date in them that exists, and the check
/// character of the weighted sum (weights 7 9 10 5 8 4 2 1 6 3 7 9 10 5 8 4 2, sum mod 11 indexing
/// "10X98765432"), case ignored. Anything after the 18th character makes it wrong.
bool HasValidForm(std::string_view number);

/// The birth date as the number writes it, year-month-day with its zeros: characters 7 to 14 of an
/// 18-character number, or "19" and characters 7 to 12 of a 15-character one; " " otherwise.
std::string GetDate(std::string_view number);

/// At most 18 years (6570 days) from the end of the birth day to now.
bool IsMinor(std::string_view birth, const platform::DateTime& now);
inline constexpr double kAdultDays = 6570.0;

/// A minor may play from 20:00 to 20:59 on Friday, Saturday and Sunday, and at most 60 counted minutes a day.
inline constexpr int kMinorHour = 20;
inline constexpr int kMinorMinutes = 60;
bool AllowedDay(const platform::DateTime& now);
bool MinorMayPlay(const platform::DateTime& now, int countedMinutes);

}  // namespace knoll::IdCard
