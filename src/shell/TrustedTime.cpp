/*
 * Judges whether the device clock can be believed by measuring it against the time kept in the run
 * state, and compares versions and formats times for that purpose. BeijingTime yields values in
 * the zone that WrongTimeAt expects.
 */
#include "shell/TrustedTime.h"

#include <fmt/format.h>

#include <vector>

#include "platform/store/Json.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"

namespace knoll {
namespace {

constexpr double kTrustHours = 1.0;
constexpr double kServerZoneHours = 8;

}  // namespace

bool IsLatestVersion(std::string_view client, std::string_view server) {
  const auto mine = BasicMethod::Split(client, '.');
  const auto theirs = BasicMethod::Split(server, '.');
  for (std::size_t i = 0; i < std::min(mine.size(), theirs.size()); ++i) {
    const auto a = platform::ReadDecimal<long long>(mine[i]);
    const auto b = platform::ReadDecimal<long long>(theirs[i]);
    if (!a || !b) return true;
    // The first differing part decides: client 1.10 beats server 1.9 because 10 > 9 as numbers,
    // while 1.2 against 1.2.5 runs out of parts and counts as latest.
    if (*b < *a) return true;
    if (*a < *b) return false;
  }
  return true;
}

bool WrongTimeAt(const EntreSceneState& state, const platform::DateTime& deviceBeijingNow) {
  if (!state.realTime || !state.latestVersion || state.boardTime.IsZero()) return true;
  const double hours = deviceBeijingNow.HoursSince(state.boardTime);
  // A gap of exactly 0 or exactly 1 hour is still accepted.
  return hours < 0 || hours > kTrustHours;
}

platform::DateTime BeijingTime(const platform::DateTime& utc) {
  return utc.AddHours(kServerZoneHours);
}

std::string SlashDay(const platform::DateTime& time) {
  return fmt::format("{}/{}/{}", time.Year(), time.Month(), time.Day());
}

std::string TwoDigitHour(const platform::DateTime& time) {
  return fmt::format("{:02}", time.Hour());
}

}  // namespace knoll
