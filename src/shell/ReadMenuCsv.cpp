/*
 * Looks menu texts up by key and language. The lookups are static and take the table by name, so
 * they use no instance.
 */
#include "shell/ReadMenuCsv.h"

#include "engine/World.h"
#include "shell/Localizasion.h"

namespace knoll {

void ReadMenuCsv::SetUp() {
  if (!BecomeInstance(*this, Statics<ReadMenuCsvState>().instance)) return;
  fileName = kTable;
  ReadCsv::SetUp();
}

std::string ReadMenuCsv::GetContent(std::string_view id) {
  const Language language = LocalizasionStatics().langue;
  if (language == Language::none) return "";
  return CellByIdAndName(TextTables::Resource(kTable), id, LanguageName(language), true);
}

std::string ReadMenuCsv::UnitAfterNumber(std::string_view id) {
  const std::string unit = GetContent(id);
  // An empty text comes back as a single space.
  return unit.starts_with(' ') ? unit : " " + unit;
}

}  // namespace knoll
