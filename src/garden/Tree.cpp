/*
 * Turns a species into its spelling and back through one table, where a name's index is the enum
 * value plus 3.
 */
#include "garden/Tree.h"

#include <array>

namespace knoll {
namespace {

// Index 0 is sunFlower (-3); the list runs on through every value in order.
constexpr int kLowest = -3;
// The order must follow the enum exactly: delonix, 42, sits at index 45, the last of 46. A missing
// name would still compile and leave an empty entry at the end.
constexpr std::array<std::string_view, 46> kNames = {
    "sunFlower",  "moonTree",    "starTree",   "none",         "prunus",         "cerasus",      "amygdalus",
    "armeniacaV", "armeniacaM",  "malus",      "pyrus",        "bombax",         "yulania",      "cynometra",
    "morus",      "populus",     "sophora",    "albizia",      "metasequoia",    "ficus",        "firmiana",
    "ulmus",      "pterocarya",  "carpinus",   "citrus",       "osmanthus",      "acer",         "juglans",
    "ginkgo",     "castanea",    "triadica",   "koelreuteria", "cercidiphyllum", "liriodendron", "cinnamomum",
    "melia",      "platycladus", "eriobotrya", "pachylarnax",  "diospyros",      "cedrus",       "juniperus",
    "pinus",      "taiwania",    "jacaranda",  "delonix"};

}  // namespace

std::string_view TreeName(Tree tree) {
  const int index = static_cast<int>(tree) - kLowest;
  if (index < 0 || index >= static_cast<int>(kNames.size())) return "";
  return kNames[static_cast<std::size_t>(index)];
}

// The match is exact, including case. "none" is a listed name and gives Tree::none, while an
// unknown spelling gives nothing.
std::optional<Tree> TreeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Tree>(static_cast<int>(i) + kLowest);
  return std::nullopt;
}

}  // namespace knoll
