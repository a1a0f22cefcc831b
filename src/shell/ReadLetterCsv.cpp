/*
 * Builds both paths under the data folder and chooses fullPath before calling the base SetUp,
 * which reads from it.
 */
#include "shell/ReadLetterCsv.h"

#include "engine/Services.h"

namespace knoll {

void ReadLetterCsv::SetUp() {
  letter = (Platform().dataDir / "letter.csv").string();
  t_letter = (Platform().dataDir / "wedge.csv").string();
  fullPath = readTestLetter ? t_letter : letter;
  ReadCsvInFile::SetUp();
}

}  // namespace knoll
