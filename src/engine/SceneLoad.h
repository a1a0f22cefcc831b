#pragma once

#include <string>

namespace knoll {

/// A scene load in progress. The scene becomes active at the end of a frame after the one that asked for it,
/// and only once `allowActivation` is true.
struct SceneLoad {
  std::string name;
  bool allowActivation = true;
  bool done = false;
  long long requestedFrame = 0;
  /// 0.9 while waiting for activation, 1 when done.
  float Progress() const { return done ? 1.0f : 0.9f; }
};

}  // namespace knoll
