#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace knoll::platform {

/// A picture in memory: rows from the top, four bytes a pixel in the order red, green, blue, alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

/// Writes the picture as a PNG file; throws std::runtime_error with the reason when it cannot.
void SavePng(const Image& image, const std::string& path);

}  // namespace knoll::platform
