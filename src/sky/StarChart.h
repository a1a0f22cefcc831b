#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/store/DateTime.h"
#include "sky/Stars.h"

namespace knoll {

/// One star of the constellation table, where it really stands in the sky (J2000). A bright star of no
/// constellation of the game has `none`: it is painted in the sky but never traced.
struct ChartStar {
  Stars constellation = Stars::none;
  std::string name;
  double rightAscensionHours = 0;
  double declination = 0;
  float magnitude = 0;
  /// The stars of the same constellation that a line joins it to.
  std::vector<std::string> joins;
};

/// The hill's place, in the middle of China; its clocks keep Beijing time.
inline constexpr double kHillLongitude = 108.9;  // degrees east
inline constexpr double kHillLatitude = 34.3;    // degrees north
inline constexpr double kHillUtcOffsetHours = 8;

/// The rows of the constellation table that read whole; a row with a bad number, a place off the
/// sphere or an unknown constellation is skipped.
std::vector<ChartStar> ParseStarChart(std::string_view csv);

/// The turn of the sky at the hill (its local sidereal time) in degrees, 0 to 360, at a time of the hill's
/// clock.
double HillSiderealDegrees(const platform::DateTime& hillTime);

/// Where a star lies on the star field, in world units from the celestial pole, as the sky stands when
/// the field is not turned: looking north with the pole in the middle, every degree from the pole is
/// `unitsPerDegree` out, and the sky of `siderealDegrees` is overhead. Turning the field anticlockwise
/// by an angle carries it that far on in sidereal time.
glm::vec2 SkyPlace(double rightAscensionHours, double declination, double siderealDegrees,
                   float unitsPerDegree);

/// The turn of the star field from its epoch: the sidereal rate times the minutes since `start`, modulo
/// 360, in single precision as the field is turned.
float SiderealTurn(const platform::DateTime& start, const platform::DateTime& now, float degreesPerMinute);

}  // namespace knoll
