/*
 * Looks up cells in two text tables, the menu texts and the tree table, by row id and column name.
 * Each table is parsed on its first lookup and then kept in the statics for the run. Every lookup
 * tolerates a missing table, row, column or cell: a text falls back to its key, a fruit time to
 * false.
 */
#include "garden/GardenTexts.h"

#include <map>

#include "engine/World.h"
#include "engine/render/Resources.h"
#include "platform/store/Csv.h"
#include "platform/store/Json.h"
#include "shell/EntreSceneState.h"
#include "shell/LocalizasionState.h"

namespace knoll {
namespace {

/// A text table by row id and column, read once per run.
struct Table {
  bool read = false;
  std::map<std::string, platform::CsvRow, std::less<>> rows;
  std::map<std::string, std::size_t, std::less<>> columns;
};

// The statics are kept by type, so an empty subclass for each table gives it a slot of its own.
struct MenuTable : Table {};
struct TreeTable : Table {};

void Read(Table& table, std::string_view path) {
  // Set before the early returns, so a table that is absent or empty is not looked for again at
  // each lookup.
  table.read = true;
  Resources* resources = Resources::Of(CurrentWorld());
  if (!resources) return;
  const auto text = resources->Text(path, -1);
  if (!text) return;
  const auto rows = platform::ParseCsv(*text);
  if (rows.empty()) return;
  // The first row names the columns; in the others the first cell is the row id, and a repeated id
  // keeps its last row.
  for (std::size_t i = 0; i < rows[0].size(); ++i) table.columns[rows[0][i]] = i;
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (!rows[i].empty()) table.rows[rows[i][0]] = rows[i];
}

}  // namespace

std::string MenuText(std::string_view key) {
  MenuTable& table = Statics<MenuTable>();
  if (!table.read) Read(table, "menu");
  const Language language = Statics<LocalizasionState>().langue;
  const char* column = LanguageName(language == Language::none ? Language::cn : language);
  const auto row = table.rows.find(key);
  const auto at = table.columns.find(column);
  if (row == table.rows.end() || at == table.columns.end() || at->second >= row->second.size())
    return std::string(key);
  return row->second[at->second];
}

bool FruitTime(Tree species) {
  TreeTable& table = Statics<TreeTable>();
  if (!table.read) Read(table, "treename");
  const auto row = table.rows.find(TreeName(species));
  const auto at = table.columns.find("fruit");
  if (row == table.rows.end() || at == table.columns.end() || at->second >= row->second.size()) return false;
  const int month = EntreStatics().lastRealTime.Month();
  std::string_view months = row->second[at->second];
  // With "3,4,11" in April, 3 fails and 4 matches. Whole numbers are compared, so January does not
  // match the 11. The last month has no comma, and substr then takes all that is left.
  while (!months.empty()) {
    const std::size_t comma = months.find(',');
    if (platform::ReadDecimal<int>(months.substr(0, comma)) == month) return true;
    if (comma == std::string_view::npos) break;
    months.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace knoll
