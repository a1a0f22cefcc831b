#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace knoll {

/// A colour with straight alpha. Channels are stored as set, unclamped, so that a fade may run past its ends;
/// they are clamped only when drawn.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  friend bool operator==(const Color&, const Color&) = default;
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  /// From a 0xRRGGBB value, opaque.
  static constexpr Color Hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
  }
};

/// A channel as the byte that is drawn.
inline std::uint8_t ChannelByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace knoll
