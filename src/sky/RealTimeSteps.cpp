/*
 * Checks the elapsed real time once a frame and runs the steps that have come due.
 */
#include "sky/RealTimeSteps.h"

#include <algorithm>

#include "engine/World.h"
#include "shell/AutoFade.h"

namespace knoll {

Routine RealTimeSteps(int count, std::function<void()> step) {
  const double start = CurrentWorld().Time().real;
  for (int done = 0; done < count;) {
    const double now = CurrentWorld().Time().real;
    // The first step is due at once; after 0.05 s three are.
    const int due = std::min(count, static_cast<int>((now - start) / AutoFade::kStep) + 1);
    for (; done < due; ++done) step();
    if (done < count) co_await NextFrame();
  }
}

}  // namespace knoll
