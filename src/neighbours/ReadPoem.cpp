/*
 * Draws one poem row for the run and looks up its text by row and language.
 */
#include "neighbours/ReadPoem.h"

#include "engine/World.h"
#include "neighbours/NeighbourChance.h"
#include "platform/store/Random.h"

namespace knoll {

void ReadPoem::SetUp() {
  ReadPoemState& state = Statics<ReadPoemState>();
  if (!BecomeInstance(*this, state.instance)) return;
  fileName = kTable;
  ReadCsv::SetUp();
  // The header is row 0, so the lines are rows 1 to the last.
  const int rows = static_cast<int>(RowCount());
  // The upper bound is left out: five rows give 1 to 4. An index already drawn is kept, and a
  // table with only its header leaves 0.
  if (state.index == 0 && rows > 1) state.index = SeedExchangeChance().Integer(1, rows);
}

std::string ReadPoem::Get(std::string_view _index, std::string_view langue) {
  const TextRows* rows = TextTables::Resource(kTable);
  const std::string line = CellByIdAndName(rows, _index, langue, false);
  return line.empty() ? CellByIdAndName(rows, _index, "en", false) : line;
}

}  // namespace knoll
