#pragma once

namespace knoll::bench {

/// From nothing to the first frame drawn: the bundled server started, the devices and stores opened, the
/// start scene loaded and drawn. The first launch on a data folder also makes the server's identity key;
/// every later one opens it. And the start of the game's program alone, which loads it and its libraries
/// and prints its version.
struct LaunchFigures {
  double firstLaunchMs = 0;
  double laterLaunchMs = 0;
  double programStartMs = -1;  // -1 when the game's program is not built beside the benchmark
};

LaunchFigures MeasureLaunch(int rounds);

}  // namespace knoll::bench
