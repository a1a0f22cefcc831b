/*
 * Tests polygons for convexity and cuts them into triangles by clipping ears. Triangulate first
 * makes the corners anticlockwise, because its reflex and containment tests read a positive cross
 * product as a turn inwards. Each pass then drops one straight corner or clips one ear, so the
 * list shrinks until fewer than three corners remain or no ear is found.
 */
#include "engine/physics/Triangulate.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/constants.hpp>

namespace knoll {
namespace {

/// Below this a turn counts as straight, so that rounding does not make slivers.
constexpr float kStraight = 1e-7f;

// Positive when c lies left of the line from a to b: (0,0), (1,0), (0,1) gives 1, and swapping the
// last two gives -1.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Works only for an anticlockwise triangle; a point on an edge counts as inside.
bool InsideOrOn(glm::vec2 p, const Triangle& t) {
  return Cross(t[0], t[1], p) >= 0 && Cross(t[1], t[2], p) >= 0 && Cross(t[2], t[0], p) >= 0;
}

/// Removes one corner that lies on the line between its neighbours; says whether there was one.
bool DropStraightCorner(std::vector<glm::vec2>& corners) {
  const std::size_t n = corners.size();
  for (std::size_t i = 0; i < n; ++i)
    if (std::abs(Cross(corners[(i + n - 1) % n], corners[i], corners[(i + 1) % n])) <= kStraight) {
      corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  return false;
}

}  // namespace

float DoubleSignedArea(const std::vector<glm::vec2>& corners) {
  float sum = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const glm::vec2 a = corners[i];
    const glm::vec2 b = corners[(i + 1) % corners.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

bool IsConvex(const std::vector<glm::vec2>& corners) {
  const std::size_t n = corners.size();
  if (n < 3) return false;
  int sign = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const float turn = Cross(corners[i], corners[(i + 1) % n], corners[(i + 2) % n]);
    // Straight corners have no say in the direction; if all are straight, sign stays 0 and the
    // result is false.
    if (std::abs(turn) <= kStraight) continue;
    const int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  // Turning always the same way can still wind round twice; a convex polygon winds once.
  float angle = 0;
  // A five-pointed star drawn in one stroke turns the same way at each corner, but its turns add
  // up to 4 pi instead of 2 pi.
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 a = corners[(i + 1) % n] - corners[i];
    const glm::vec2 b = corners[(i + 2) % n] - corners[(i + 1) % n];
    angle += std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b));
  }
  return sign != 0 && std::abs(angle) < 2 * glm::pi<float>() + 0.01f;
}

std::vector<Triangle> Triangulate(std::vector<glm::vec2> corners) {
  if (DoubleSignedArea(corners) < 0) std::reverse(corners.begin(), corners.end());
  std::vector<Triangle> triangles;
  while (corners.size() >= 3) {
    if (DropStraightCorner(corners)) continue;
    const std::size_t n = corners.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      const glm::vec2 prev = corners[(i + n - 1) % n];
      const glm::vec2 here = corners[i];
      const glm::vec2 next = corners[(i + 1) % n];
      if (Cross(prev, here, next) < 0) continue;  // a reflex corner is never an ear
      const Triangle ear{prev, here, next};
      bool empty = true;
      for (std::size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        // Compared by position as well as index, so that a repeated point at one of the ear's
        // corners does not block it.
        if (corners[j] != prev && corners[j] != here && corners[j] != next && InsideOrOn(corners[j], ear))
          empty = false;
      }
      if (!empty) continue;
      triangles.push_back(ear);
      corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    // With no ear left the list would stop shrinking and the loop would never end.
    if (!clipped) break;
  }
  return triangles;
}

}  // namespace knoll
