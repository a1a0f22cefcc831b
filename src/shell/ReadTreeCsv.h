#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "shell/ReadCsv.h"

namespace knoll {

class ReadTreeCsv;

struct ReadTreeCsvState {
  Ref<ReadTreeCsv> instance;
};

/// The reader of the tree table. A species is named by its enum name ("prunus"), which is its row id.
class ReadTreeCsv : public ReadCsv {
 public:
  static constexpr std::string_view kTable = "treename";

  void SetUp() override;

  /// The species' name in the current language, from the menu table.
  static std::string TreeName(std::string_view tree);
  static std::string TreeLatinName(std::string_view tree);
  /// Any column of the species' row by its header, '|' as a line feed.
  static std::string TreeCharacter(std::string_view tree, std::string_view character);
  /// The species bears fruit in the month of the game's today.
  static bool FruitTime(std::string_view tree);
};

/// The month (1..12) is one of the comma-separated months of a "fruit" cell.
bool FruitInMonth(std::string_view fruitCell, int month);

}  // namespace knoll
