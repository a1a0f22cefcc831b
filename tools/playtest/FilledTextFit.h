#pragma once

#include <string>
#include <vector>

#include "tools/playtest/TextFit.h"

namespace knoll {

class World;

/// Lays out every text that the game fills in as it runs (counts, names, dates, toasts) with the longest
/// values it can realistically take, in each of the four languages, in the box that shows it: a toast in the
/// size the toast takes for it, the merchant's words page by page. Gives each text that runs past its box;
/// a box the world does not hold is named in `missing`.
std::vector<TextMisfit> FilledTextsThatOverflow(World& world, std::vector<std::string>& missing);

}  // namespace knoll
