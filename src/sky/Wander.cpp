/*
 * Small movement helpers that work on the positions passed in and keep no state.
 */
#include "sky/Wander.h"

#include "platform/store/Random.h"

namespace knoll {

glm::vec3 RandomInUnitDisc(platform::Random& random) {
  while (true) {
    const glm::vec3 p{random.Real(-1, 1), random.Real(-1, 1), 0};
    // Points in the corners of the square are redrawn, which keeps the spread even; about 79% of
    // draws pass.
    if (p.x * p.x + p.y * p.y <= 1) return p;
  }
}

glm::vec3 MoveToward(glm::vec3 from, glm::vec3 to, float step) {
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  // Arrival is tested first, so a zero distance never reaches the division.
  return length <= step ? to : from + d * (step / length);
}

glm::vec3 NextWanderTarget(glm::vec3 position, glm::vec3 origin, float range, platform::Random& random) {
  const glm::vec3 away = position - origin;
  if (glm::dot(away, away) > range * range) return origin;
  return position + range * RandomInUnitDisc(random);
}

glm::vec3 FleeTarget(glm::vec3 position, glm::vec3 finger, float distance) {
  glm::vec3 away = position - finger;
  away.z = 0;
  const float length = glm::length(away);
  // With the finger exactly on the creature there is no direction, so it flees along +x.
  if (length == 0) return position + glm::vec3(distance, 0, 0);
  return position + away * (distance / length);
}

}  // namespace knoll
