#include "neighbours/CommentDiaryRef.h"

#include "engine/Services.h"
#include "shell/TextTable.h"

namespace knoll {

std::string CommentDiaryRef::GetDiary(const std::string& date) const {
  // The diary grows during a run, so the file is read as it is now.
  const std::string path = (Platform().dataDir / kDiaryFile).string();
  return CellByIdAndName(TextTables::ReReadFile(path), date, "diary", true);
}

}  // namespace knoll
