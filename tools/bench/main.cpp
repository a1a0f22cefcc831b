// knoll-bench: figures of speed and memory, measured on this machine. Nothing here passes or fails.
//
//   knoll-bench [FRAMES]   frames measured in each round (default 300); a handful makes a quick run

#include <cstdio>

#include "platform/device/Display.h"
#include "scenes/Launch.h"
#include "tools/bench/HillBench.h"
#include "tools/bench/LaunchBench.h"
#include "tools/bench/RainBench.h"
#include "tools/bench/SaveBench.h"
#include "tools/bench/SpriteBench.h"

namespace {

using namespace knoll;

// Used when no argument is given, and quoted in the usage text.
constexpr int kDefaultFrames = 300;
// The second hill has 500 * 10 = 5000 trees.
constexpr int kFullHillTrees = 500, kTenTimes = 10;
// Both round counts are odd, so a median is one of the measured times and not the mean of two.
constexpr int kSavedTrees = 1000, kSaveRounds = 21, kLaunchRounds = 3;

// Prints the figures taken directly from one measurement of a drawn hill. The sums and ratios
// derived from them are printed by main.
void PrintHill(const char* title, const bench::HillFigures& hill) {
  std::printf("%s: %d trees, %d flowers, %d mushrooms, %d drops, at 540x1170, software renderer\n", title,
              hill.trees, hill.flowers, hill.mushrooms, hill.drops);
  std::printf("  logic of a frame %8.3f ms median %8.3f ms 99th percentile\n", hill.logic.p50,
              hill.logic.p99);
  std::printf("  ... not drawn    %8.3f ms median %8.3f ms 99th percentile\n", hill.logicUndrawn.p50,
              hill.logicUndrawn.p99);
  std::printf("  drawing          %8.2f ms median %8.2f ms 99th percentile\n", hill.draw.p50, hill.draw.p99);
  std::printf("  resident memory  %8.1f MB\n", hill.rssMb);
}

}  // namespace

// Runs the benches one after another in this process and prints each result before the next
// begins. The order matters for the memory figure of the first hill, since whatever ran before it
// could add to the process.
int main(int argc, char** argv) {
  int frames = kDefaultFrames;
  // Without an argument frames keeps its default. Text that does not start with a number converts
  // nothing and brings up the usage line, as do 0, a negative number and a second argument.
  if (argc > 2 || (argc == 2 && std::sscanf(argv[1], "%d", &frames) != 1) || frames < 1) {
    std::fprintf(stderr, "usage: knoll-bench [FRAMES]   frames measured in each round (default %d)\n",
                 kDefaultFrames);
    return 2;
  }
  // Each figure shows as soon as it is measured, also when the output goes to a file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  // First, while the process is new: its memory then is the hill's and the game's alone.
  const bench::HillFigures hill = bench::MeasureHill(kFullHillTrees, frames, true);
  PrintHill("full hill", hill);
  // This adds two medians, which can differ a little from the median of whole frames, since the
  // middle logic time and the middle drawing time may belong to different frames.
  const double whole = hill.logic.p50 + hill.draw.p50;
  std::printf("  whole frame      %8.2f ms median\n", whole);
  std::printf("  bare SDL loop    %8.2f ms median, copying the %s\n", hill.bareDraw.p50,
              "same world sprites the engine drew");
  // A ratio of 1.25 means that logic and drawing together take a quarter longer than the bare
  // copies.
  std::printf("  whole / bare     %8.2f\n", whole / hill.bareDraw.p50);
  // The share is a fraction of one core, so 0.05 prints as 5.00%.
  std::printf("  at rest          %8.1f frames a second, %.2f ms a frame, %.2f%% of one core\n", hill.restFps,
              hill.restFrameMs, hill.restCoreShare * 100);

  // This hill is measured without drawing, so only its undrawn logic is printed, and it is
  // compared with the undrawn logic of the full hill. Setting it against the drawn figure would
  // mix two kinds of frame.
  const bench::HillFigures tenTimes = bench::MeasureHill(kFullHillTrees * kTenTimes, frames, false);
  std::printf("ten times the trees: %d trees, %d flowers, %d mushrooms, %d drops, frames not drawn\n",
              tenTimes.trees, tenTimes.flowers, tenTimes.mushrooms, tenTimes.drops);
  std::printf("  logic of a frame %8.3f ms median %8.3f ms 99th percentile\n", tenTimes.logicUndrawn.p50,
              tenTimes.logicUndrawn.p99);
  std::printf("  resident memory  %8.1f MB\n", tenTimes.rssMb);
  // A ratio near 10 means that logic grows in step with the trees, and one near 1 that their
  // number hardly matters.
  std::printf("  logic / full hill %7.2f median %7.2f 99th percentile, frames not drawn in both\n",
              tenTimes.logicUndrawn.p50 / hill.logicUndrawn.p50,
              tenTimes.logicUndrawn.p99 / hill.logicUndrawn.p99);

  const bench::LaunchFigures launch = bench::MeasureLaunch(kLaunchRounds);
  std::printf("launch, on a new data folder (median of %d)\n", kLaunchRounds);
  std::printf("  to the first frame %6.1f ms, the first on the folder\n", launch.firstLaunchMs);
  std::printf("  to the first frame %6.1f ms, a later one\n", launch.laterLaunchMs);
  // A negative time marks a start that was not measured, and its line is left out.
  if (launch.programStartMs >= 0)
    std::printf("  the program's start %5.1f ms, as 'knoll --version'\n", launch.programStartMs);

  const bench::SaveFigures save = bench::MeasureSave(kSavedTrees, kSaveRounds);
  std::printf("saving %d trees (%d bytes sealed, median of %d)\n", save.trees, save.bytes, kSaveRounds);
  std::printf("  the save         %8.2f ms\n", save.saveMs);
  std::printf("  the write alone  %8.2f ms, its flushes to the disk included\n", save.replaceMs);
  // What remains of a save is the work before the bytes reach the file, such as building the JSON.
  // As a difference of two medians it carries the noise of both.
  std::printf("  beyond the write %8.2f ms\n", save.saveMs - save.replaceMs);

  // The size must agree with the 540x1170 in the printed text. The display has to live until the
  // rain is measured, because both benches borrow its renderer.
  auto display = platform::Display::OpenHeadless({540, 1170});
  const bench::SpriteFigures sprites = bench::MeasureSprites(display->Renderer(), AssetDir(), frames);
  std::printf("sprites: %d over four full-screen layers at 540x1170, software renderer\n", sprites.sprites);
  std::printf("  bare SDL loop   %8.2f ms a frame (median)\n", sprites.bareMs);
  std::printf("  engine          %8.2f ms a frame (median)\n", sprites.engineMs);
  std::printf("  engine / bare   %8.2f\n", sprites.engineMs / sprites.bareMs);
  const bench::RainFigures rain = bench::MeasureRain(display->Renderer(), AssetDir(), frames);
  std::printf("rain: a rainy summer noon with a shower, logic of a frame (median, slowest)\n");
  std::printf("  nothing falling %8.3f ms %8.3f ms\n", rain.dryMs, rain.dryWorstMs);
  std::printf("  heaviest rain   %8.3f ms %8.3f ms, %d drops\n", rain.heavyMs, rain.heavyWorstMs, rain.drops);
  // When the rain costs less than the noise between the two medians, this can come out at zero or
  // below.
  std::printf("  rain adds       %8.3f ms a frame\n", rain.heavyMs - rain.dryMs);
  return 0;
}
