/*
 * Maps layer names to indices and back by their place in kSortingLayerNames: "Rock" gives 3, and 3
 * gives "Rock".
 */
#include "engine/render/SortingLayer.h"

namespace knoll {

int SortingLayerIndex(std::string_view name) {
  for (std::size_t i = 0; i < kSortingLayerNames.size(); ++i)
    if (kSortingLayerNames[i] == name) return static_cast<int>(i);
  return -1;
}

std::string_view SortingLayerName(int index) {
  if (index < 0 || index >= static_cast<int>(kSortingLayerNames.size())) return {};
  return kSortingLayerNames[static_cast<std::size_t>(index)];
}

}  // namespace knoll
