/*
 * Picks a kind that may grow, groups mushrooms into rings by distance, and tests points against a
 * triangle. The functions keep no state between calls; chance comes from the generator passed in.
 * The kind search is bounded, so it ends even when every entry is off.
 */
#include "garden/MushroomRules.h"

#include <algorithm>
#include <cmath>

#include "platform/store/Random.h"

namespace knoll {
namespace {

constexpr int kKindDrawLow = -1, kKindDrawEnd = 9;
constexpr int kLastKind = 7;
constexpr int kJumpAtFailure = 10, kGiveUpAtFailure = 21;
constexpr float kSameRing = 0.5f;
constexpr double kDegrees = 180 / 3.141592653589793;
constexpr double kFullTurnLow = 359, kFullTurnHigh = 361;

double Angle(glm::vec2 from, glm::vec2 to) {
  const double lengths = static_cast<double>(glm::length(from)) * glm::length(to);
  if (lengths < 1e-15) return 0;
  return std::acos(std::clamp(static_cast<double>(glm::dot(from, to)) / lengths, -1.0, 1.0)) * kDegrees;
}

}  // namespace

int MushroomValidIndex(const MushroomKinds& kinds, platform::Random& random) {
  // Draws outside 0 to 7 are clamped, so the two end kinds come up more often than the others.
  int b = std::clamp(random.Integer(kKindDrawLow, kKindDrawEnd), 0, kLastKind);
  int failures = 0;
  while (kinds[static_cast<std::size_t>(b)] <= 0) {
    ++failures;
    if (failures >= kGiveUpAtFailure) return 4;
    // After the tenth failure the next eight checks walk from 7 down to 0, so a kind that is on is
    // found before the 21st failure gives up.
    if (failures == kJumpAtFailure) {
      b = kLastKind;
      continue;
    }
    if (--b < 0) b = random.Integer(0, kLastKind + 1);
  }
  return b;
}

std::vector<std::vector<int>> GetNearGroup(const std::vector<float>& distances) {
  std::vector<std::vector<int>> rings;
  int bound = 0;
  for (int i = 1; i < static_cast<int>(distances.size()); ++i) {
    // Distances {0, 1, 1.3, 3, 3.2} give the rings {2, 1} and {4, 3}: index 2 is within the bound
    // of the first ring and starts none.
    if (i <= bound) continue;
    std::vector<int> ring;
    for (int j = i + 1; j < static_cast<int>(distances.size()); ++j)
      if (std::abs(distances[static_cast<std::size_t>(j)] - distances[static_cast<std::size_t>(i)]) <
          kSameRing)
        ring.push_back(j);
    if (ring.empty()) continue;
    bound = *std::max_element(ring.begin(), ring.end());
    ring.push_back(i);
    rings.push_back(std::move(ring));
  }
  return rings;
}

bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  // From outside the sum falls short of 360. A point on an edge sees 180 between its ends and 180
  // over the other two, so it counts as inside.
  const double sum = Angle(a - p, b - p) + Angle(b - p, c - p) + Angle(a - p, c - p);
  return sum > kFullTurnLow && sum < kFullTurnHigh;
}

}  // namespace knoll
