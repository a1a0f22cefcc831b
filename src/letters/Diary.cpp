/*
 * Keeps the day's page as a draft in the temp save, moves it into the diary file once the device
 * date has passed it, and turns through the finished pages in a reading view. Created loads the
 * draft and the pages; Started, or a later Activated, opens a page at random. WriteAppearance
 * switches to writing, and FinishWrite leads through CheckLength to Save. The flag show separates
 * the two modes: page turning does nothing while it is false. Page numbers count from 1, and a
 * page chosen for sharing is handed on when the diary closes.
 */
#include "letters/Diary.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiText.h"
#include "letters/DiaryState.h"
#include "letters/LettersChance.h"
#include "letters/StoryYear.h"
#include "neighbours/SaveCloudMaster.h"
#include "neighbours/SaveCloudMasterState.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/Random.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"
#include "shell/SettingMasterState.h"
#include "shell/Slide.h"
#include "shell/SoundMaster.h"
#include "shell/TempSave.h"
#include "shell/Tip_Disposable.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

// These three keys hold one draft. An empty text or date means there is none, so clearing those
// two retires it and the time may stay behind.
constexpr const char* kTextKey = "todayDiary";
constexpr const char* kDateKey = "diary_date";
constexpr const char* kTimeKey = "diary_time";
constexpr const char* kShareInfoKey = "share_info";
constexpr const char* kSavedSound = "Sound/saved";
constexpr const char* kFailSound = "Sound/not-saved";
constexpr float kSoundVolume = 0.5f;
constexpr double kTipSeconds = 2;
constexpr std::string_view kByDay = "d", kByNight = "n";
constexpr Color kNightText{1, 1, 1, 1};

std::string DeviceToday() {
  return BasicMethod::DateToString(Platform().clock->LocalNow());
}

/// The mark of a page written by day or by night.
std::string TimeMark(bool day) {
  return std::string(day ? kByDay : kByNight);
}

/// The first day lies after the second.
bool After(const std::string& day, const std::string& than) {
  // Compares parsed dates, not strings. Equal days give false, so a page dated today still counts
  // as unfinished.
  return BasicMethod::StringToDate(day) > BasicMethod::StringToDate(than);
}

void SetShown(const Ref<Object>& object, bool shown) {
  if (Object* o = object.get()) o->SetActive(shown);
}

/// The shared row of today's "share_info" ("date;index"), or 0 when it holds none.
int SharedRowOfToday(const std::string& shareInfo) {
  // With today's date in front, ";3" gives 3, while ";0" and ";x" give 0. The upper bound is
  // tested before the cast, so no number too large for int gets through; whether the row exists is
  // left to Started.
  const std::vector<std::string_view> parts = BasicMethod::Split(shareInfo, ';');
  if (parts.size() != 2 || parts[0] != BasicMethod::DateToString(EntreStatics().lastRealTime)) return 0;
  const auto index = WholeNumber(parts[1]);
  return index && *index > 0 && *index < 1'000'000 ? static_cast<int>(*index) : 0;
}

}  // namespace

// True also when the file already held this very page, since DiaryFile::File counts that as
// success; a page can therefore be filed again after a crash without gaining a second row.
bool Diary::WriteDiary(const std::string& diary, const std::string& date, const std::string& diarytime) {
  if (!DiaryFile::File(*Platform().files, DiaryFile::PathIn(Platform().dataDir), {date, diarytime, diary})) {
    platform::Log("日记保存失败");
    return false;
  }
  platform::Log("日记保存成功！");
  return true;
}

bool Diary::WriteNewDiary(const std::string& _diary, const std::string& _date,
                          const std::string& _diarytime) {
  if (!WriteDiary(_diary, _date, _diarytime)) return false;
  // Only now is the page safe: a kill before this line leaves a draft that the file already holds, and
  // filing it again adds nothing.
  TempSave::SetString(kTextKey, "");
  TempSave::SetString(kDateKey, "");
  return true;
}

// Load runs before CheckDate because CheckDate reloads the pages just when it has filed one. A
// filed draft leaves todayDiary empty, and the field then starts empty.
void Diary::Created() {
  todayDiary = TempSave::GetString(kTextKey, "");
  diary_date = TempSave::GetString(kDateKey, "");
  diary_time = TempSave::GetString(kTimeKey, "d");
  Load();
  CheckDate();
  // The page of the day goes on from where it was left.
  if (UiInputField* field = inputField.get()) field->SetValue(todayDiary);
}

void Diary::Load() {
  pages_ =
      DiaryFile::Pages(platform::ReadFileBytes(*Platform().files, DiaryFile::PathIn(Platform().dataDir)));
  maxIndex = static_cast<int>(pages_.size());
}

// The tests run from left to right, so the file is touched only once there is a text, a date and a
// later device day. A draft of 5 May is filed on 6 May; on 5 May, or with the clock set back to 4
// May, it stays a draft.
bool Diary::CheckDate() {
  if (todayDiary.empty() || diary_date.empty() || !After(DeviceToday(), diary_date) ||
      !WriteNewDiary(todayDiary, diary_date, diary_time))
    return false;
  todayDiary.clear();
  diary_date.clear();
  Load();
  return true;
}

// The scene's colours are taken before ShowRandomPage tints the sheet and the text, because the
// writing view and the day pages go back to them.
void Diary::Started() {
  if (UiImage* sheet = paper.get()) origin_paper_color = sheet->color;
  if (UiText* text = pageText.get()) origin_text_color = text->color;
  DiaryState& diary = Statics<DiaryState>();
  // A damaged record of today's share is ignored.
  if (const int shared = SharedRowOfToday(TempSave::GetString(kShareInfoKey, ""));
      shared > 0 && shared <= maxIndex) {
    // Rows count from 1 and the vector from 0: shared row 3 is pages_[2].
    diary.shared_index = shared;
    sharedLetter = pages_[static_cast<std::size_t>(shared - 1)].text;
    sharedLetter_date = pages_[static_cast<std::size_t>(shared - 1)].date;
  }
  ShowRandomPage();
  // Until this is set, Activated leaves the first page to Started, which has the colours by then.
  begun_ = true;
}

void Diary::Activated() {
  SlideState& slide = SlideStatics();
  right_ = slide.SlideToRight.Subscribe([this] { Last(); });
  left_ = slide.SlideToLeft.Subscribe([this] { Next(); });
  // Each later opening begins again with a page to read.
  if (begun_) ShowRandomPage();
}

void Diary::Deactivated() {
  right_ = {};
  left_ = {};
  // A diary closed while writing must not keep rest mode away for the rest of the run.
  Statics<DiaryState>().writing = false;
  // Closing hands the choice over; choosing and cancelling merely change the state.
  SaveShareLetter();
}

void Diary::ShowRandomPage() {
  show = true;
  Statics<DiaryState>().writing = false;
  SetShown(writeBox, false);
  SetShown(writeControls, false);
  SetShown(readBox, true);
  SetShown(readControls, true);
  SetShown(emptyNote, maxIndex < 1);
  SetShown(turns, maxIndex >= 1);
  CloseTip();
  if (maxIndex >= 1) {
    // The bounds are the first page and one past the last: with 12 pages, 1 and 13. GetOneDiary
    // needs show to be true, so it is set at the top.
    GetOneDiary(LettersChance().Integer(1, maxIndex + 1));
  } else {
    if (UiImage* sheet = paper.get()) sheet->color = origin_paper_color;
    if (UiImage* picture = motif.get()) picture->SetSprite(s_write);
    ShowStamps();
  }
}

// The gate for page turning: a call made while writing, or with a number outside 1 to maxIndex,
// changes nothing, so callers may pass 0 on an empty diary.
void Diary::GetOneDiary(int index) {
  if (!show || index < 1 || index > maxIndex) return;
  index_now = index;
  const DiaryFile::Page& page = pages_[static_cast<std::size_t>(index - 1)];
  // A mark other than "d", an empty one included, is shown as night.
  const bool byDay = page.time == kByDay;
  if (UiImage* sheet = paper.get()) sheet->color = byDay ? day_paper_color : night_paper_color;
  if (UiImage* picture = motif.get()) picture->SetSprite(byDay ? s_day : s_night);
  if (UiText* date = dateText.get()) date->SetPlainText(page.date);
  if (UiText* text = pageText.get()) {
    text->color = byDay ? origin_text_color : kNightText;
    // The page shows exactly what was typed; nothing in it is taken for markup.
    text->SetPlainText(page.text);
    if (UiScrollView* scroll = pageScroll.get()) {
      // The height is measured from the new text, so this follows SetPlainText; the page before
      // may have been left scrolled down, hence the return to the top.
      scroll->FitContentHeight(text->PreferredHeight());
      scroll->ToTop();
    }
  }
  ShowStamps();
}

void Diary::ShowStamps() {
  const int shared = Statics<DiaryState>().shared_index;
  SetShown(stampPanel, show && maxIndex >= 1 && SaveCloudStatics().allow_visit &&
                           Statics<SettingMasterState>().hill_sharing);
  // Both 0 and -1 stand for no shared page; testing for more than 0 keeps a 0 from matching the
  // index_now of 0 that an empty diary has.
  const bool marked = shared > 0 && index_now == shared;
  SetShown(postmark, marked);
  SetShown(plainStamp, !marked);
}

// Stops at the first page instead of wrapping: from page 1 it shows page 1 again.
void Diary::Last() {
  if (show && maxIndex >= 1) GetOneDiary(std::max(index_now - 1, 1));
}

void Diary::Next() {
  if (show && maxIndex >= 1) GetOneDiary(std::min(index_now + 1, maxIndex));
}

void Diary::ShowFistPage() {
  GetOneDiary(1);
}

void Diary::ShowLastPage() {
  GetOneDiary(maxIndex);
}

// Picks among the later pages: on page 5 of 12 the bounds are 6 and 13. The test keeps the last
// page from asking for an empty range.
void Diary::ShowRandomPageArriere() {
  if (index_now < maxIndex) GetOneDiary(LettersChance().Integer(index_now + 1, maxIndex + 1));
}

// The earlier pages, without the open one: on page 5 the bounds are 1 and 5.
void Diary::ShowRandomPageAvant() {
  if (index_now > 1) GetOneDiary(LettersChance().Integer(1, index_now));
}

void Diary::JumopToSharedLetter() {
  const int shared = Statics<DiaryState>().shared_index;
  if (shared > 0) GetOneDiary(shared);
}

void Diary::WriteAppearance() {
  // A page left from an earlier day is filed before the new one begins on an empty field; otherwise the
  // field keeps what was typed in it.
  if (CheckDate() && inputField) inputField->SetValue("");
  // From here GetOneDiary ignores swipes and page buttons, so nothing replaces the writing sheet.
  show = false;
  Statics<DiaryState>().writing = true;
  SetShown(readBox, false);
  SetShown(readControls, false);
  SetShown(emptyNote, false);
  SetShown(stampPanel, false);
  SetShown(writeBox, true);
  SetShown(writeControls, true);
  if (UiImage* sheet = paper.get()) sheet->color = origin_paper_color;
  if (UiImage* picture = motif.get()) picture->SetSprite(s_write);
  // The page being written is today's.
  if (UiText* date = dateText.get()) date->SetPlainText(DeviceToday());
}

void Diary::FinishWrite() {
  // Past midnight the page saved on the earlier day is filed first, under its own date, so that today's
  // page does not take its place.
  const std::string storedDate = TempSave::GetString(kDateKey, "");
  // Read from the temp save, since todayDiary and diary_date are about to take on today's page.
  const std::string stored = TempSave::GetString(kTextKey, "");
  if (!stored.empty() && !storedDate.empty() && After(DeviceToday(), storedDate) &&
      WriteNewDiary(stored, storedDate, TempSave::GetString(kTimeKey, "d")))
    Load();
  todayDiary = inputField ? inputField->Value() : "";
  diary_date = DeviceToday();
  CloseTip();
  Statics<DiaryState>().writing = false;
  CheckLength();
}

// Over the limit nothing is stored: the temp save keeps the earlier draft, and the field keeps its
// text so that it can be shortened. With ideographs counting twice, 1000 of them reach the limit
// of 2000.
void Diary::CheckLength() {
  if (BasicMethod::LimitedText(todayDiary, kDiaryPageLimit)) {
    Save();
    return;
  }
  platform::Log("超过一页！");
  SoundMaster::PlayAudio(kSoundVolume, {kFailSound});
  SetShown(longTip, true);
}

void Diary::Save() {
  if (inputField) todayDiary = inputField->Value();
  // An emptied page loses its date too. The empty values are still stored below, so that they
  // overwrite an earlier draft instead of letting it be filed tomorrow.
  if (todayDiary.empty()) diary_date.clear();
  diary_time = TimeMark(Statics<TimeOnHillState>().day);
  TempSave::SetString(kTextKey, todayDiary);
  TempSave::SetString(kDateKey, diary_date);
  TempSave::SetString(kTimeKey, diary_time);
  if (todayDiary.empty()) return;
  SetShown(savedTip, true);
  Later("CloseTip", kTipSeconds, [this] { CloseTip(); });
  SoundMaster::PlayAudio(kSoundVolume, {kSavedSound});
  platform::Log("今日日记保存");
}

void Diary::CloseTip() {
  SetShown(savedTip, false);
  SetShown(longTip, false);
}

void Diary::ChooseSharedLetter() {
  if (!SaveCloudStatics().allow_visit) {
    Tip_Disposable::ShowMenucsv("t-hillnotprepared");
    return;
  }
  if (index_now < 1 || index_now > maxIndex) return;
  // Text and date are copied beside the number because SaveShareLetter sends all three.
  Statics<DiaryState>().shared_index = index_now;
  sharedLetter = pages_[static_cast<std::size_t>(index_now - 1)].text;
  sharedLetter_date = pages_[static_cast<std::size_t>(index_now - 1)].date;
  Tip_Disposable::ShowMenucsv("tip-shared");
  ShowStamps();
}

void Diary::CancelShare() {
  sharedLetter.clear();
  sharedLetter_date.clear();
  // Set to 0 and not -1: SaveShareLetter turns back below 0, so a cancelled share still goes up,
  // with empty text and date.
  Statics<DiaryState>().shared_index = 0;
  Tip_Disposable::ShowMenucsv("tip-cancelshare");
  ShowStamps();
}

void Diary::SaveShareLetter() {
  const int shared = Statics<DiaryState>().shared_index;
  SaveCloudMaster* sharing = SaveCloudStatics().instance.get();
  if (shared < 0 || !SaveCloudStatics().allow_visit || !sharing) return;
  // Both parts are prepared before the one upload that follows them.
  sharing->PrepareMyShare_Hill();
  sharing->PrepareMyShare_Diary(sharedLetter_date, sharedLetter, shared);
  sharing->Upload_MyShareHill(true);
}

}  // namespace knoll
