#pragma once

#include <string>
#include <string_view>

#include "garden/Tree.h"

namespace knoll {

/// The menu table's text for the key in the run's language; the key itself when the table lacks it.
std::string MenuText(std::string_view key);

/// The species bears fruit in the month of the game's today, by the tree table's list of fruit months.
bool FruitTime(Tree species);

}  // namespace knoll
