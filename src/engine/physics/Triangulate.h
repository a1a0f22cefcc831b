#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace knoll {

using Triangle = std::array<glm::vec2, 3>;

/// Twice the area enclosed by the corners, positive when they go round anticlockwise.
float DoubleSignedArea(const std::vector<glm::vec2>& corners);

/// Whether the corners make a convex polygon, in either direction, without a turn back.
bool IsConvex(const std::vector<glm::vec2>& corners);

/// Cuts a simple polygon into triangles that cover it exactly, each anticlockwise, by clipping ears. Corners
/// that lie on a straight line are dropped. A polygon that crosses itself yields the triangles found before
/// no ear is left.
std::vector<Triangle> Triangulate(std::vector<glm::vec2> corners);

}  // namespace knoll
