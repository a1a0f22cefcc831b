#pragma once

#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "shell/ReadCsv.h"

namespace knoll {

class TurnPage;

/// The letter book: every letter received, as one long text with a dated heading per letter, handed to its
/// pager whenever the book is opened.
class BookCsv : public ReadCsvInFile {
 public:
  /// Read the prologue's letters instead (scene data).
  bool testStory = false;
  Ref<TurnPage> turnPage;

  void SetUp() override;
  void Activated() override;

  /// Each row's column before `name` as the heading and the column `name` as the body.
  std::string GetAllString(std::string_view name) const;
  void CheckPage();
};

}  // namespace knoll
