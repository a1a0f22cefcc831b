#pragma once

#include <array>
#include <string_view>

namespace knoll {

/// The sorting layers of the game, fixed for ever, drawn from back to front. A layer's id is its index.
enum class SortingLayer : int { Backdrop = 0, Hill = 1, WaterFall = 2, Rock = 3, Cliff = 4, Air = 5 };

inline constexpr std::array<std::string_view, 6> kSortingLayerNames = {"Backdrop", "Hill",  "WaterFall",
                                                                       "Rock",     "Cliff", "Air"};

/// The index of the layer of that name, or -1 when there is none.
int SortingLayerIndex(std::string_view name);
/// The name of the layer with that index, or "" when there is none.
std::string_view SortingLayerName(int index);

}  // namespace knoll
