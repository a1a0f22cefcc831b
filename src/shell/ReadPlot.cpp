/*
 * Names the plot table from the language at setup, before the base setup runs; a later language
 * change leaves that name as it was.
 */
#include "shell/ReadPlot.h"

#include "engine/World.h"
#include "shell/Localizasion.h"

namespace knoll {

std::string PlotTableName(Language language) {
  return std::string("Plot/") + LanguageName(language);
}

void ReadPlot::SetUp() {
  if (!BecomeInstance(*this, Statics<ReadPlotState>().instance)) return;
  fileName = PlotTableName(LocalizasionStatics().langue);
  ReadCsv::SetUp();
}

std::string ReadPlot::GetPlot(std::string_view index) const {
  return GetStringByIdAndName(index, "plot", false);
}

}  // namespace knoll
