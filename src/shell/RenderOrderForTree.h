#pragma once

#include "engine/Component.h"

namespace knoll {

/// Orders a tree once, half a second after it is made, by the height of its root, with its flower just in
/// front of it; then it removes itself.
class RenderOrderForTree : public Component {
 public:
  static constexpr double kDelay = 0.5;

  bool flower = false;
  int flowerrender = 1;
  float y = 0;
  int order = 0;

  void Created() override;

 private:
  void Order();
};

}  // namespace knoll
