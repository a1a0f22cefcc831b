#pragma once

#include <glm/glm.hpp>

namespace knoll {

namespace platform {
class Random;
}

/// A point drawn evenly from the disc of radius 1 about the origin, in the plane z = 0.
glm::vec3 RandomInUnitDisc(platform::Random& random);

/// One straight step from `from` toward `to`, at most `step` long, stopping on the target.
glm::vec3 MoveToward(glm::vec3 from, glm::vec3 to, float step);

/// The next place a wanderer heads for: home when it has strayed farther than `range`, else a point drawn
/// within `range` of where it is.
glm::vec3 NextWanderTarget(glm::vec3 position, glm::vec3 origin, float range, platform::Random& random);

/// Where a frightened creature flees: `distance` from where it is, straight away from the finger.
glm::vec3 FleeTarget(glm::vec3 position, glm::vec3 finger, float distance);

}  // namespace knoll
