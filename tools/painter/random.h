// Seeded randomness with results that do not depend on the standard library's distributions,
// so that the same sources give the same pictures everywhere.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

namespace painter {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  /// A seed taken from a name, so that each picture has its own stable stream.
  static uint64_t SeedOf(std::string_view name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    return h;
  }

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  /// A real in [0, 1).
  double Unit() { return (Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Uniform(double a, double b) { return a + (b - a) * Unit(); }
  /// An integer in [a, b); a itself for an empty range.
  int Int(int a, int b) { return b <= a ? a : a + static_cast<int>(Next() % static_cast<uint64_t>(b - a)); }
  bool Chance(double p) { return Unit() < p; }
  double Gauss(double mean, double sd) {
    double u = Unit() + 1e-12, v = Unit();
    return mean + sd * std::sqrt(-2 * std::log(u)) * std::cos(6.283185307179586 * v);
  }

 private:
  uint64_t state_;
};

}  // namespace painter
