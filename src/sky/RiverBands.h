#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace knoll {

/// A rectangle of the world that lies wholly on open water.
struct RiverBand {
  glm::vec2 low{0, 0}, high{0, 0};
};

/// The rows "left,bottom,right,top" of the river's table that read as a rectangle of some size; a row with
/// a bad number or no area is skipped.
std::vector<RiverBand> ParseRiverBands(std::string_view csv);

}  // namespace knoll
