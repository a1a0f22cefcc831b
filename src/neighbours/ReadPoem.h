#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "shell/ReadCsv.h"

namespace knoll {

class ReadPoem;

/// The poem line this run sends with its seed parcel.
struct ReadPoemState {
  Ref<ReadPoem> instance;
  /// A row of the poem table, drawn once a run; 0 before.
  int index = 0;
};

/// The reader of the poem table: one line of verse a row, in every language.
class ReadPoem : public ReadCsv {
 public:
  static constexpr std::string_view kTable = "poem";

  void SetUp() override;

  /// The line of that row in the column of that language, or the English line where it has none.
  static std::string Get(std::string_view _index, std::string_view langue);
};

}  // namespace knoll
