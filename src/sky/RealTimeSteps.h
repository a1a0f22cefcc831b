#pragma once

#include <functional>

#include "engine/Routine.h"

namespace knoll {

/// Runs `step` `count` times, one for each 0.02 s of real time since it began, so that a slow frame catches
/// up and a tint keeps its time at any frame rate.
Routine RealTimeSteps(int count, std::function<void()> step);

}  // namespace knoll
