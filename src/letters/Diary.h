#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "letters/DiaryFile.h"

namespace knoll {

class UiImage;
class UiInputField;
class UiScrollView;
class UiText;

/// Most a page may weigh, each ideograph counting twice.
inline constexpr int kDiaryPageLimit = 2000;

/// The diary: one page a day written in the field, kept as the day's draft in the temp document until a
/// later day files it as the next row of the diary file, and the finished pages read back one at a time on
/// day or night paper. One page can be chosen to share with the hill's visitors.
class Diary : public Component {
 public:
  // Scene data.
  Ref<UiInputField> inputField;
  Ref<UiText> pageText;
  Ref<UiText> dateText;
  Ref<UiScrollView> pageScroll;
  Ref<UiImage> paper;
  Ref<UiImage> motif;
  Ref<Object> writeBox;
  Ref<Object> readBox;
  /// The controls that show in reading mode, and those of writing.
  Ref<Object> readControls;
  Ref<Object> writeControls;
  /// The page-turning buttons, which show only once there are pages.
  Ref<Object> turns;
  /// Said on a diary that has no page yet.
  Ref<Object> emptyNote;
  Ref<Object> savedTip;
  Ref<Object> longTip;
  /// The sharing controls: the plain stamp chooses the page, the postmark marks the page shared.
  Ref<Object> stampPanel;
  Ref<Object> postmark;
  Ref<Object> plainStamp;
  /// Motifs: the scene's own while writing, and those of a page written by day and by night.
  std::string s_write, s_day = "Objects/SunLight", s_night = "Moon/phase06";

  std::string todayDiary, diary_date, diary_time = "d";
  Color day_paper_color{1, 0.888f, 0.599f, 1};
  Color night_paper_color{0.315f, 0.441f, 0.688f, 1};
  Color origin_paper_color{1, 1, 1, 1}, origin_text_color{0, 0, 0, 1};
  bool show = true;
  int maxIndex = 0, index_now = 0;
  std::string sharedLetter, sharedLetter_date;

  void Created() override;
  void Started() override;
  void Activated() override;
  void Deactivated() override;

  // Buttons.
  void WriteAppearance();
  void FinishWrite();
  void Last();
  void Next();
  void ShowFistPage();
  void ShowLastPage();
  void ShowRandomPageArriere();
  void ShowRandomPageAvant();
  void ChooseSharedLetter();
  void CancelShare();
  void JumopToSharedLetter();
  void SaveShareLetter();
  void CloseTip();

  /// Files a finished page as the next row of the diary file; false when it could not be written.
  static bool WriteDiary(const std::string& diary, const std::string& date, const std::string& diarytime);
  /// Files the page, then clears the draft, but only once the page is safely in the file.
  static bool WriteNewDiary(const std::string& _diary, const std::string& _date,
                            const std::string& _diarytime);

 private:
  void Load();
  /// Files the draft of an earlier day; true when it did.
  bool CheckDate();
  void Save();
  void ShowRandomPage();
  /// Shows page `index` (from 1) in reading mode; nothing outside the pages.
  void GetOneDiary(int index);
  void ShowStamps();
  void CheckLength();

  std::vector<DiaryFile::Page> pages_;
  Subscription right_, left_;
  bool begun_ = false;
};

}  // namespace knoll
