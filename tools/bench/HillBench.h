#pragma once

namespace knoll::bench {

/// The median and the 99th percentile of a time, in milliseconds.
struct Spread {
  double p50 = 0;
  double p99 = 0;
};

/// A hill of the player's own, played by the real game on a rainy summer noon with the heaviest rain the
/// setting allows: what stands on it and what a frame of it costs.
struct HillFigures {
  int trees = 0, flowers = 0, mushrooms = 0, drops = 0;
  /// The logic of frames that are drawn, as the game's are, and of frames that are not, whose caches the
  /// drawing has not cooled.
  Spread logic;
  Spread logicUndrawn;
  Spread draw;
  /// A bare SDL loop that copies the same world sprites the engine drew in its last frame, with the same
  /// textures, places, sizes, turns and tints.
  Spread bareDraw;
  double rssMb = 0;
  /// The same hill at rest: the frame rate, the time a rested frame costs and the share of one core.
  double restFps = 0;
  double restFrameMs = 0;
  double restCoreShare = 0;
};

/// Plants that many trees with 300 flowers and 25 mushrooms, enters the hill by real taps and measures
/// `frames` frames three times undrawn, and when `full` also drawn, with the bare loop beside them, and
/// then at rest.
HillFigures MeasureHill(int trees, int frames, bool full);

}  // namespace knoll::bench
