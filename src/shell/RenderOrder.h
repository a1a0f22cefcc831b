#pragma once

#include "engine/Component.h"

namespace knoll {

class SpriteRenderer;

/// Draws things lower on the screen in front: the sorting order follows the height of the object's foot.
class RenderOrder : public Component {
 public:
  static constexpr double kPause = 0.5;
  static constexpr int kEveryFrames = 5;

  float halfHeight = 1;
  /// Keep ordering; when false it orders once and removes itself.
  bool active = false;
  float delay = 0;

  float y = 0;
  int order = 0;
  bool stop = false;

  void Created() override;
  void Step() override;
  /// Pauses the ordering for half a second.
  void Stop();
  void Continue();

 private:
  void Order();

  SpriteRenderer* render_ = nullptr;
};

/// The sorting order of a foot at that height: −1000 × height, truncated and kept within ±32000.
int SortingOrderFor(float footHeight);

}  // namespace knoll
