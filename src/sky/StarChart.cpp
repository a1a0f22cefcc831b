/*
 * Turns the constellation table into stars and works out where they stand over the hill.
 * ParseStarChart gives places fixed on the sphere, HillSiderealDegrees gives how far the sky has
 * turned at a moment, and SkyPlace combines the two into a flat position round the pole.
 * SiderealTurn gives the field's own turn since its start.
 */
#include "sky/StarChart.h"

#include <charconv>
#include <cmath>

#include "platform/store/Csv.h"
#include "shell/BasicMethod.h"

namespace knoll {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegreesPerHour = 15;
// The mean sidereal time at Greenwich, in degrees: its value at noon on 1 January 2000 (UT) and its
// rate per day.
constexpr double kSiderealAtJ2000 = 280.46061837;
constexpr double kSiderealPerDay = 360.98564736629;

enum Column { kConstellation, kName, kRightAscension, kDeclination, kMagnitude, kJoins, kColumns };

// The whole cell has to be a number: `12a`, an empty cell and one with a leading space all fail.
template <class T>
bool ReadNumber(const std::string& cell, T& out) {
  const char* end = cell.data() + cell.size();
  auto [stop, error] = std::from_chars(cell.data(), end, out);
  return error == std::errc() && stop == end;
}

}  // namespace

std::vector<ChartStar> ParseStarChart(std::string_view csv) {
  std::vector<ChartStar> stars;
  const std::vector<platform::CsvRow> rows = platform::ParseCsv(csv);
  for (size_t i = 1; i < rows.size(); ++i) {
    const platform::CsvRow& row = rows[i];
    if (row.size() < kColumns) continue;
    ChartStar star;
    int value = 0;
    if (!ReadNumber(row[kConstellation], value) || (value != 0 && !IsConstellation(value)) ||
        !ReadNumber(row[kRightAscension], star.rightAscensionHours) ||
        !ReadNumber(row[kDeclination], star.declination) || !ReadNumber(row[kMagnitude], star.magnitude))
      continue;
    if (star.rightAscensionHours < 0 || star.rightAscensionHours >= 24 || std::abs(star.declination) > 90)
      continue;
    star.constellation = static_cast<Stars>(value);
    star.name = row[kName];
    for (std::string_view join : BasicMethod::Split(row[kJoins], ';'))
      if (!join.empty()) star.joins.emplace_back(join);
    stars.push_back(std::move(star));
  }
  return stars;
}

double HillSiderealDegrees(const platform::DateTime& hillTime) {
  const platform::DateTime j2000 = *platform::DateTime::Make(2000, 1, 1, 12, 0);
  // At 20:00 hill time on 1 January 2000 it is noon UT, so `days` is 0 and the sum is 280.46 +
  // 108.9 = 389.36, which comes out as 89.36.
  const double days = hillTime.AddHours(-kHillUtcOffsetHours).DaysSince(j2000);
  const double degrees = std::fmod(kSiderealAtJ2000 + kSiderealPerDay * days + kHillLongitude, 360.0);
  // The result of fmod keeps the sign of its input, which is negative for dates well before 2000.
  return degrees < 0 ? degrees + 360 : degrees;
}

glm::vec2 SkyPlace(double rightAscensionHours, double declination, double siderealDegrees,
                   float unitsPerDegree) {
  // A star's hour angle is how far the sky has carried it past the meridian above the pole: facing north,
  // that is anticlockwise from straight up.
  const double hourAngle = (siderealDegrees - rightAscensionHours * kDegreesPerHour) * kPi / 180;
  const double fromPole = (90 - declination) * unitsPerDegree;
  // A star at 6 h and declination 80, with 0.1 units a degree, lies at (0, 1) when the sidereal
  // angle is 90 and at (-1, 0) when it is 180.
  return {static_cast<float>(-fromPole * std::sin(hourAngle)),
          static_cast<float>(fromPole * std::cos(hourAngle))};
}

float SiderealTurn(const platform::DateTime& start, const platform::DateTime& now, float degreesPerMinute) {
  const float minutes = static_cast<float>(now.SecondsSince(start) / 60);
  // A time before `start` gives a negative turn.
  return std::fmod(degreesPerMinute * minutes, 360.0f);
}

}  // namespace knoll
