/*
 * Draws numbers and identifiers from one 64-bit engine; each draw advances it, so adding or
 * reordering calls changes what a seeded run gets afterwards.
 */
#include "platform/store/Random.h"

#include <algorithm>
#include <array>

#include "platform/store/Hex.h"

namespace knoll::platform {

int Random::Integer(int lo, int hi) {
  if (hi <= lo) return lo;
  // The distribution includes both its bounds, hence hi - 1: for 0 and 3 it gives 0, 1 or 2.
  return std::uniform_int_distribution<int>{lo, hi - 1}(engine_);
}

float Random::Real(float a, float b) {
  // 53 random bits over 2^53 - 1 reach both 0 and 1, so both bounds can come out.
  constexpr int kBits = 53;
  constexpr double kLargest = static_cast<double>((std::uint64_t{1} << kBits) - 1);
  const double unit = static_cast<double>(engine_() >> (64 - kBits)) / kLargest;
  const float lo = std::min(a, b), hi = std::max(a, b);
  // The width is taken in double, so that two far-apart floats do not overflow.
  const auto value = static_cast<float>(lo + (static_cast<double>(hi) - lo) * unit);
  return std::clamp(value, lo, hi);
}

std::string Random::Guid() {
  std::array<std::uint8_t, 16> bytes;
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    const std::uint64_t word = engine_();
    for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
  }
  // The version (4, random) and the variant (RFC 4122) take fixed bits.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);
  // The top two bits become 10, so the 17th digit is 8, 9, a or b.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
  return HexDigits(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                   LetterCase::lower);
}

}  // namespace knoll::platform
