#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "garden/Tree.h"
#include "shell/Season.h"

namespace knoll {

/// The entry of a list that spring first that shows in a season: none for an empty list or an unknown
/// season; a shorter list repeats its last entry for the later seasons.
std::optional<std::size_t> SeasonEntry(Season season, std::size_t listLength);

/// The folder of a season's tree pictures ("3autume"); spring's for any other value.
std::string TreeSeasonFolder(Season season);

/// What a grown tree shows. Empty: the template's own picture.
struct TreeLook {
  bool fruitTime = false;
  bool fruitPictureExists = false;
  bool seasonPictureExists = false;
};
/// The picture of a grown tree: the jacaranda keeps its flowering template from April to June, a tree in its
/// fruit months shows its fruit when there is a picture of it, and otherwise the season's picture.
std::string TreeSeasonPicture(Tree species, int month, Season season, const TreeLook& look);

/// Trees are a shade darker in part of summer and winter: whether one is, and how dark, from two draws.
bool DarkensInSeason(Season season, int drawOf10);
float DarkestShade(Season season);

/// Grass grows round a tree on the hill in summer once the tree is past 48 hours.
bool GrassGrows(Season season, std::string_view treeLayer, double treeAgeHours);

}  // namespace knoll
