#pragma once

#include <optional>
#include <string_view>

namespace knoll {

/// The species of a plant, saved as its number. The names are keys of pictures, templates and text tables.
enum class Tree : int {
  sunFlower = -3,
  moonTree = -2,
  starTree = -1,
  none = 0,
  prunus = 1,
  cerasus,
  amygdalus,
  armeniacaV,
  armeniacaM,
  malus,
  pyrus,
  bombax,
  yulania,
  cynometra,
  morus,
  populus,
  sophora,
  albizia,
  metasequoia,
  ficus,
  firmiana,
  ulmus,
  pterocarya,
  carpinus,
  citrus,
  osmanthus,
  acer,
  juglans,
  ginkgo,
  castanea,
  triadica,
  koelreuteria,
  cercidiphyllum,
  liriodendron,
  cinnamomum,
  melia,
  platycladus,
  eriobotrya,
  pachylarnax,
  diospyros,
  cedrus,
  juniperus,
  pinus,
  taiwania,
  jacaranda,
  delonix = 42,
};

inline constexpr int kFirstSpecies = 1;
inline constexpr int kLastSpecies = 42;

/// The value's own spelling ("armeniacaV"), or "" for a number that names no species.
std::string_view TreeName(Tree tree);
/// The species of that spelling, or nothing.
std::optional<Tree> TreeFromName(std::string_view name);
/// One of the 42 ordinary species.
inline bool IsOrdinarySpecies(Tree tree) {
  const int value = static_cast<int>(tree);
  return value >= kFirstSpecies && value <= kLastSpecies;
}

}  // namespace knoll
