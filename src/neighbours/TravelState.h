#pragma once

namespace knoll {

/// What a trip to a neighbour's hill counts for its report.
struct TravelState {
  /// Bird songs collected while the neighbour's hill was shown.
  int birdsong = 0;
};

}  // namespace knoll
