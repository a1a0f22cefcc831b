#include "backend/DailyTrees.h"

#include <cstdint>

namespace knoll::backend {
namespace {

struct Band {
  int first;
  int last;
};

Band SeasonBand(Season season) {
  switch (season) {
    case Season::spring:
      return {1, 10};
    case Season::summer:
      return {11, 20};
    case Season::autume:
      return {21, 30};
    case Season::winter:
      break;
  }
  return {31, kSpeciesCount};
}

/// A well-mixed 64-bit value of a number, so that neighbouring days look unrelated.
std::uint64_t Mix(std::uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

std::uint64_t DayNumber(std::chrono::sys_days day) {
  return static_cast<std::uint64_t>(day.time_since_epoch().count());
}

/// Each day owns a run of draws: its six slots first, then one for each clock hour.
constexpr std::uint64_t kDrawsPerDay = 64;
constexpr std::uint64_t kHourDraws = 32;

/// Two slots in three draw from the season's band.
constexpr std::uint64_t kBandShare = 3;

}  // namespace

std::array<int, 6> SixSpecies(std::chrono::sys_days day) {
  const Band band = SeasonBand(SeasonOf(day));
  std::array<int, 6> species{};
  for (std::size_t slot = 0; slot < species.size(); ++slot) {
    const std::uint64_t draw = Mix(DayNumber(day) * kDrawsPerDay + slot);
    const bool inBand = draw % kBandShare != 0;
    const Band from = inBand ? band : Band{1, kSpeciesCount};
    species[slot] =
        from.first + static_cast<int>((draw >> 8) % static_cast<std::uint64_t>(from.last - from.first + 1));
  }
  return species;
}

int HourCard(std::string_view dayText, int hour, TimePoint now) {
  const auto day = ParseDay(dayText);
  if (!day || hour < 0 || hour > 23) return kHourImpossible;
  if (GameWallTime(now) < *day + std::chrono::hours{hour}) return kHourNotCome;
  const auto six = SixSpecies(*day);
  return six[Mix(DayNumber(*day) * kDrawsPerDay + kHourDraws + static_cast<std::uint64_t>(hour)) %
             six.size()];
}

}  // namespace knoll::backend
