#pragma once

#include <string>

#include "shell/ReadCsv.h"

namespace knoll {

/// The reader of the letter file, or of the test-letter file.
class ReadLetterCsv : public ReadCsvInFile {
 public:
  /// Read the test letters instead (scene data).
  bool readTestLetter = false;
  std::string letter;
  std::string t_letter;

  void SetUp() override;
};

}  // namespace knoll
