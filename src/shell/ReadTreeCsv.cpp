/*
 * Answers questions about a species from two tables: its name comes from the menu table, its other
 * traits from columns of the tree table. FruitTime feeds the month of the game's date to the cell
 * parser.
 */
#include "shell/ReadTreeCsv.h"

#include "engine/World.h"
#include "shell/EntreSceneState.h"
#include "shell/ReadMenuCsv.h"

namespace knoll {

void ReadTreeCsv::SetUp() {
  if (!BecomeInstance(*this, Statics<ReadTreeCsvState>().instance)) return;
  fileName = kTable;
  ReadCsv::SetUp();
}

std::string ReadTreeCsv::TreeName(std::string_view tree) {
  return ReadMenuCsv::GetContent(tree);
}

std::string ReadTreeCsv::TreeLatinName(std::string_view tree) {
  return TreeCharacter(tree, "latin");
}

std::string ReadTreeCsv::TreeCharacter(std::string_view tree, std::string_view character) {
  return CellByIdAndName(TextTables::Resource(kTable), tree, character, true);
}

bool ReadTreeCsv::FruitTime(std::string_view tree) {
  const std::string cell = CellByIdAndName(TextTables::Resource(kTable), tree, "fruit", false);
  return FruitInMonth(cell, EntreStatics().lastRealTime.Month());
}

bool FruitInMonth(std::string_view fruitCell, int month) {
  const std::string wanted = std::to_string(month);
  std::size_t start = 0;
  while (start <= fruitCell.size()) {
    // Whole entries are compared, so month 1 does not match "10,11"; a last entry without a comma
    // runs to the end of the cell, and an empty cell matches nothing.
    const std::size_t comma = std::min(fruitCell.find(',', start), fruitCell.size());
    if (fruitCell.substr(start, comma - start) == wanted) return true;
    start = comma + 1;
  }
  return false;
}

}  // namespace knoll
