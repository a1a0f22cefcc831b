#pragma once

#include <string>

namespace knoll {

/// The story of the day, kept for the run once it has been fetched, so that it is fetched once.
struct StoryDePlayerState {
  /// The story text; "" until it arrives.
  std::string content;
  /// The story's link; "" when it has none.
  std::string www;
};

}  // namespace knoll
