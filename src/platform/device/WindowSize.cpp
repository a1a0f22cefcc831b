/*
 * Derives window sizes in the portrait shape by settling the height first and computing the width
 * from it.
 */
#include "platform/device/WindowSize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace knoll::platform {
namespace {

/// Part of the usable height left for the window's frame and title bar.
constexpr double kFrameMargin = 0.06;

constexpr int kMinimumHeight = 390;

int WidthFor(int height) {
  return static_cast<int>(std::lround(height * kPortraitAspect));
}
int HeightFor(int width) {
  return static_cast<int>(std::lround(width / kPortraitAspect));
}

}  // namespace

Size MinimumWindowSize() {
  return {WidthFor(kMinimumHeight), kMinimumHeight};
}

Size DefaultWindowSize(Size usableArea) {
  // A usable area of 1920 by 1080 gives a height of 1015 and a width of 468.
  int height = static_cast<int>(usableArea.height * (1.0 - kFrameMargin));
  height = std::min(height, HeightFor(usableArea.width));
  height = std::max(height, kMinimumHeight);
  return {WidthFor(height), height};
}

Size AspectCorrected(Size size, Size previous) {
  // From 360 by 780 to 400 by 790 the width changed more, so the result is 400 by 867. A tie goes
  // to the height.
  const bool widthLed = std::abs(size.width - previous.width) > std::abs(size.height - previous.height);
  const int height = std::max(widthLed ? HeightFor(size.width) : size.height, kMinimumHeight);
  return {WidthFor(height), height};
}

}  // namespace knoll::platform
