#include "server/DiaryDraft.h"

#include "engine/Services.h"
#include "platform/device/Log.h"
#include "platform/store/Csv.h"
#include "platform/store/FileSystem.h"
#include "shell/TempSave.h"

namespace knoll {
namespace {

constexpr const char* kDiaryFile = "diary.csv";
constexpr const char* kDraftKey = "todayDiary";

}  // namespace

void SaveDiary_ForMoveHill() {
  const std::string page = TempSave::GetString(kDraftKey, "");
  if (page.empty()) return;
  platform::FileSystem& files = *Platform().files;
  const platform::Path path = Platform().dataDir / kDiaryFile;
  const platform::CsvRow row{TempSave::GetString("diary_date", ""), TempSave::GetString("diary_time", ""),
                             page};
  const std::string bytes =
      files.Exists(path) ? platform::CsvLine(row) : platform::CsvFile({{"date", "time", "diary"}, row});
  if (files.AppendFile(path, bytes)) {
    platform::Log("日记保存失败");
    return;
  }
  TempSave::SetString(kDraftKey, "");
}

}  // namespace knoll
