#pragma once

namespace knoll::platform {

/// A width and a height in pixels or in window points.
struct Size {
  int width = 0;
  int height = 0;

  friend bool operator==(const Size&, const Size&) = default;
};

/// The portrait shape of the game: 9 wide to 19.5 high.
inline constexpr double kPortraitAspect = 9.0 / 19.5;

/// The smallest window that still shows the panels' touch targets.
Size MinimumWindowSize();

/// The window that a new game opens: as tall as the usable area allows after a margin for the title bar,
/// narrowed to the portrait shape, and never wider than the area.
Size DefaultWindowSize(Size usableArea);

/// The portrait size nearest to `size` after the player resized the window: the dimension they changed more
/// is kept and the other one follows.
Size AspectCorrected(Size size, Size previous);

}  // namespace knoll::platform
