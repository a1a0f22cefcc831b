#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace knoll {

namespace platform {
class Random;
}

/// Which of the eight mushroom kinds may grow: an entry above 0 means yes.
using MushroomKinds = std::array<int, 8>;

/// A mushroom lives two and a half days from its birth on a rainy day.
inline constexpr double kMushroomLifeDays = 2.5;
/// A patch holds at most this many mushrooms.
inline constexpr std::size_t kMostMushrooms = 60;
/// The kind that grows when every kind is off.
inline constexpr int kFallbackMushroom = 4;

/// A kind that may grow: a random one, walked down past the kinds that are off, and kind 4 at last.
int MushroomValidIndex(const MushroomKinds& kinds, platform::Random& random);

/// The rings of a patch: from the distances of its mushrooms to the first, each group of later ones that
/// stand at nearly one distance. The first mushroom is the centre and is in no ring.
std::vector<std::vector<int>> GetNearGroup(const std::vector<float>& distances);

/// Whether `p` lies inside the triangle: the angles it sees between the corners sum to a full turn.
bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c);

}  // namespace knoll
