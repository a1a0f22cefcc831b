#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace knoll::platform {

/// The run's one source of chance. The same seed gives the same draws, so a seeded run repeats.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  /// A whole number from `lo` up to but not including `hi`; `lo` when the range is empty.
  int Integer(int lo, int hi);
  /// A number between `a` and `b`, both included, in either order.
  float Real(float a, float b);
  /// A random identifier (version 4) as 32 lower-case hexadecimal digits without dashes.
  std::string Guid();

 private:
  std::mt19937_64 engine_;
};

}  // namespace knoll::platform
