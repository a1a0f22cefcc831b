#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "shell/ReadCsv.h"

namespace knoll {

class ReadMenuCsv;

struct ReadMenuCsvState {
  Ref<ReadMenuCsv> instance;
};

/// The reader of the menu table, the texts of every screen and toast.
class ReadMenuCsv : public ReadCsv {
 public:
  static constexpr std::string_view kTable = "menu";

  void SetUp() override;

  /// The menu text of the key in the current language, '|' as a line feed; "" for an unknown key or
  /// before a language is chosen.
  static std::string GetContent(std::string_view id);
  /// The menu text of a unit to write after a number, led by the space between them: its own when the
  /// language's text begins with one (" days"), else one put in ("天" becomes " 天").
  static std::string UnitAfterNumber(std::string_view id);
};

}  // namespace knoll
