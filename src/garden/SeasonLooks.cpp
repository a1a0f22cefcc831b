/*
 * Holds the rules for how the garden looks in each season, as plain functions without state.
 * Callers pass in the season, the month, the draws and which pictures exist, so nothing here reads
 * the clock or the disk.
 */
#include "garden/SeasonLooks.h"

#include <algorithm>

namespace knoll {
namespace {

constexpr int kJacarandaFirstMonth = 4, kJacarandaLastMonth = 6;
constexpr int kDarkenFrom = 4;
constexpr double kGrassHours = 48;

}  // namespace

std::optional<std::size_t> SeasonEntry(Season season, std::size_t listLength) {
  if (listLength == 0 || season == Season::none) return std::nullopt;
  // The count starts at one for spring, hence the step back. Season 3 with four entries gives
  // index 2, and with two entries it gives index 1, the last. The guard above matters because zero
  // minus one would wrap round to a huge index.
  return std::min(static_cast<std::size_t>(season), listLength) - 1;
}

std::string TreeSeasonFolder(Season season) {
  switch (season) {
    case Season::summer:
      return "2summer";
    case Season::autume:
      return "3autume";
    case Season::winter:
      return "4winter";
    default:
      return "1spring";
  }
}

std::string TreeSeasonPicture(Tree species, int month, Season season, const TreeLook& look) {
  const std::string name(TreeName(species));
  // Stands before the fruit test, so in these months even an existing fruit picture does not
  // replace the blossom.
  if (species == Tree::jacaranda && month >= kJacarandaFirstMonth && month <= kJacarandaLastMonth) return "";
  if (look.fruitTime && look.fruitPictureExists) return "TreesImage/fruit/" + name;
  if (look.seasonPictureExists) return "TreesImage/" + TreeSeasonFolder(season) + "/" + name;
  return "";
}

bool DarkensInSeason(Season season, int drawOf10) {
  // Of the draws 0 to 9, the six from 4 to 9 darken the tree.
  return (season == Season::summer || season == Season::winter) && drawOf10 >= kDarkenFrom;
}

float DarkestShade(Season season) {
  return season == Season::winter ? 0.9f : 0.95f;
}

bool GrassGrows(Season season, std::string_view treeLayer, double treeAgeHours) {
  return season == Season::summer && treeLayer == "Hill" && treeAgeHours > kGrassHours;
}

}  // namespace knoll
