#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

#include "backend/Calendar.h"

namespace knoll::backend {

constexpr int kSpeciesCount = 42;

/// Answers for a reserved hour that brings no card.
constexpr int kHourNotCome = -99;
constexpr int kHourImpossible = -88;

/// The six tree species of a UTC+8 day. They are a fixed function of the day: most come from the
/// season's band of species (1 to 10 spring, 11 to 20 summer, 21 to 30 autumn, 31 to 42 winter), the
/// rest from all 42, so that over a year every species and every weather of the species sum comes.
std::array<int, 6> SixSpecies(std::chrono::sys_days day);

/// The species of the card for a reserved hour, told by the day it is delivered (YYYY-MM-DD) and the
/// clock hour: one of that day's six, the same every time it is asked. -99 while that hour has not
/// come in UTC+8, -88 for a day or hour that cannot exist.
int HourCard(std::string_view day, int hour, TimePoint now);

}  // namespace knoll::backend
