/*
 * Turns a polygon's points into convex shapes: a single shape when the whole is convex and small
 * enough, otherwise one for each triangle cut from it.
 */
#include "engine/physics/PolygonCollider.h"

#include "engine/physics/Triangulate.h"

namespace knoll {
namespace {

/// The most corners of one convex piece that the simulation takes.
constexpr std::size_t kMaxPieceCorners = 8;

}  // namespace

std::vector<ColliderShape> PolygonCollider::Shapes(glm::vec2 scale) const {
  std::vector<glm::vec2> corners;
  // A mirroring scale reverses the direction of the corners, which IsConvex and Triangulate both
  // accept.
  for (const glm::vec2 point : points_) corners.push_back((Offset() + point) * scale);
  if (corners.size() <= kMaxPieceCorners && IsConvex(corners))
    return {ColliderShape{ColliderShape::Kind::Polygon, corners, 0}};
  std::vector<ColliderShape> pieces;
  for (const Triangle& triangle : Triangulate(corners))
    pieces.push_back({ColliderShape::Kind::Polygon, {triangle.begin(), triangle.end()}, 0});
  return pieces;
}

}  // namespace knoll
