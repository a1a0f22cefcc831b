#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "shell/Language.h"
#include "shell/ReadCsv.h"

namespace knoll {

class ReadPlot;

struct ReadPlotState {
  Ref<ReadPlot> instance;
};

/// The reader of the letters' plot table, in the language chosen when it was set up.
class ReadPlot : public ReadCsv {
 public:
  void SetUp() override;

  /// The "plot" cell of a letter id, with its '|' marks kept.
  std::string GetPlot(std::string_view index) const;
};

/// "Plot/" followed by the language's name.
std::string PlotTableName(Language language);

}  // namespace knoll
