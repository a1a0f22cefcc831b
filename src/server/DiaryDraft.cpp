/*
 * Moves an unfinished diary page from the temp document into the diary, doing nothing when no page
 * is stored.
 */
#include "server/DiaryDraft.h"

#include "letters/Diary.h"
#include "shell/TempSave.h"

namespace knoll {

void SaveDiary_ForMoveHill() {
  const std::string page = TempSave::GetString("todayDiary", "");
  if (page.empty()) return;
  Diary::WriteNewDiary(page, TempSave::GetString("diary_date", ""), TempSave::GetString("diary_time", "d"));
}

}  // namespace knoll
