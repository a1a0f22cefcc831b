#pragma once

namespace knoll {

/// lo when v < lo, else hi when v > hi, else v: when the bounds cross, the low one wins, so that a view or a
/// box too big for its room keeps to one side.
inline float ClampLowFirst(float v, float lo, float hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}

}  // namespace knoll
