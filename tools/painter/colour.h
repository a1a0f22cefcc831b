// Colours as the painter mixes them: straight RGB in 0..1, parsed from six-digit hex codes.
#pragma once

#include <stdexcept>
#include <string>

namespace painter {

struct Colour {
  double r = 0, g = 0, b = 0;
};

/// Reads "a1b2c3" (an optional leading '#' is allowed); anything else is an error naming the text.
inline Colour Hex(const std::string& text) {
  std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
  if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    throw std::runtime_error("not a colour: '" + text + "'");
  auto channel = [&](int i) { return std::stoi(digits.substr(i * 2, 2), nullptr, 16) / 255.0; };
  return {channel(0), channel(1), channel(2)};
}

inline Colour Mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The fixed tones of the look: warm paper, brown ink, the sunlit and the shaded side.
inline const Colour kPaper = Hex("f7f0df");
inline const Colour kInk = Hex("4a3a2c");
inline const Colour kSun = Hex("fff4c8");
inline const Colour kShade = Hex("2a3f48");

}  // namespace painter
