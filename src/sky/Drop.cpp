/*
 * Gives each fall a random start and landing height, and tells derived drops when the fall has
 * ended and whether it did so over the river.
 */
#include "sky/Drop.h"

#include <glm/gtx/norm.hpp>

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/physics/Queries.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

constexpr const char* kRiverArea = "River";

}  // namespace

glm::vec3 InsideUnitSphere(platform::Random& random) {
  // Redraws until the point lies in the ball; pulling outside points in would crowd them on the
  // surface.
  for (;;) {
    const glm::vec3 point{random.Real(-1, 1), random.Real(-1, 1), random.Real(-1, 1)};
    if (glm::length2(point) <= 1) return point;
  }
}

float Drop::StartPosition() {
  const glm::vec3 s = InsideUnitSphere(*Platform().random);
  const float depth = s.z * range;
  object().SetPosition({origin.x + s.x * range, origin.y, origin.z + depth * 0.5f});
  // The nearer the drop, the lower it comes down, as on ground that slopes towards the viewer.
  landY = landHigh + (landLow - landHigh) * (s.z + 1) * 0.5f;
  // The depth is returned unhalved: with range 8 and s.z 0.5, z is origin.z + 2 but 4 is returned.
  return depth;
}

bool Drop::Landed() const {
  const float y = object().Position().y;
  return y < kBottom || y <= landY;
}

bool Drop::OverRiver() const {
  for (const PointHit& hit : PointQuery(world(), glm::vec2(object().Position())))
    if (hit.object->Name() == kRiverArea) return true;
  return false;
}

}  // namespace knoll
