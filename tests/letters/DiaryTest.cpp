/*
 * Drives the diary panel through writing, filing, turning and sharing pages, on a simulated clock.
 * A finished text first waits as a draft in TempSave, with its date and time of day, and moves to
 * the diary file when the panel is opened, or another text finished, on a later day. Tests
 * therefore set the clock and the saved values before Open(), which builds a new panel, and use
 * Close() before opening another. The statics of DiaryState hold what outlives a panel, such as
 * the shared page.
 */
#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "letters/Diary.h"
#include "letters/DiaryState.h"
#include "letters/LettersChance.h"
#include "neighbours/SaveCloudMasterState.h"
#include "platform/store/Csv.h"
#include "platform/store/Random.h"
#include "shell/TempSave.h"
#include "sky/TimeOnHillState.h"
#include "tests/support/GameHarness.h"

namespace knoll {
namespace {

const std::string kHeader = std::string(platform::kUtf8ByteOrderMark) + "date,time,diary\n";

/// The diary's panel with the parts its component works on, opened on a simulated clock.
class DiaryTest : public test::GameHarness {
 protected:
  DiaryTest() { At(2026, 5, 3, 20); }

  // Moves the simulated clock. Trust() is called again after each change, as the tests also do
  // after NewRun().
  void At(int year, int month, int day, int hour, int minute = 0) {
    clock.Set(*platform::DateTime::Make(year, month, day, hour, minute));
    Trust();
  }

  Object& Part(const char* name, Object& parent) {
    Object& part = world->Create(name, &parent);
    part.Add<UiRect>().size = {900, 1200};
    return part;
  }

  /// Builds the panel hidden and opens it, as the house menu does.
  void Open() {
    book = &world->Create("book");
    book->Add<UiRect>();
    // The panel stays inactive while its parts are made, so the diary first becomes active with
    // all its references set.
    book->SetActive(false);
    Object& sheet = Part("sheet", *book);
    sheet.Add<UiImage>();
    diary = &sheet.Add<Diary>();
    diary->paper = sheet.Get<UiImage>();
    Object& field = Part("field", sheet);
    diary->inputField = &field.Add<UiInputField>();
    diary->inputField->multiLine = true;
    diary->inputField->text = &Part("typed", field).Add<UiText>();
    diary->pageText = &Part("page", sheet).Add<UiText>();
    diary->dateText = &Part("date", sheet).Add<UiText>();
    for (auto [name, ref] : {std::pair{"stamps", &diary->stampPanel},
                             {"postmark", &diary->postmark},
                             {"stamp", &diary->plainStamp},
                             {"longTip", &diary->longTip}})
      *ref = &Part(name, sheet);
    diary->postmark->SetParent(diary->stampPanel.get());
    diary->plainStamp->SetParent(diary->stampPanel.get());
    book->SetActive(true);
    Frames(1);
  }
  void Close() {
    // The pointers book and diary are not reset here, so neither may be used until the next Open()
    // sets them.
    world->Destroy(*book);
    Frames(1);
  }

  void Write(const std::string& text) {
    // Goes through the calls in the order a player would: start writing, type, finish.
    // FinishWrite() leaves the text in TempSave and not yet in the file.
    diary->WriteAppearance();
    diary->inputField->SetValue(text);
    diary->FinishWrite();
  }
  // Replaces the whole diary file with the header and these rows.
  void File(const std::string& rows) { ASSERT_TRUE(platform::WriteFileBytes(files, kHeader + rows, Path())); }
  std::string Rows() {
    const std::string bytes = platform::ReadFileBytes(files, Path());
    // A file without the proper header gives a text that matches no expected rows and shows its
    // bytes in the failure message.
    return bytes.starts_with(kHeader) ? bytes.substr(kHeader.size()) : "no header: " + bytes;
  }
  platform::Path Path() const { return DiaryFile::PathIn(dataDir); }
  std::string Shown() { return diary->pageText->Text(); }

  Object* book = nullptr;
  Diary* diary = nullptr;
};

TEST_F(DiaryTest, APageOfOneDayIsFiledOnTheNextUnderItsOwnDateAndTime) {
  // With day false the row gets "n" as its time, and the page is later shown on night paper.
  Statics<TimeOnHillState>().day = false;
  Open();
  Write("Night, \"quiet\".\n<b>a moth</b>");
  EXPECT_EQ(TempSave::GetString("diary_date", ""), "2026-5-3");
  Close();
  At(2026, 5, 4, 9);
  // The panel is closed, the date has moved on and a new run begins, so the draft has to come from
  // TempSave. Opening the panel is what files it.
  NewRun();
  Trust();
  Open();
  EXPECT_EQ(Rows(), "2026-5-3,n,\"Night, \"\"quiet\"\".\n<b>a moth</b>\"\n");
  EXPECT_EQ(diary->inputField->Value(), "");
  // The default "x" would come back for a missing key, so an empty answer proves that the draft
  // was stored as empty.
  EXPECT_EQ(TempSave::GetString("todayDiary", "x"), "");
  // Read back as typed, on night paper: the tags are the player's words.
  EXPECT_EQ(Shown(), "Night, \"quiet\".\n<b>a moth</b>");
  EXPECT_TRUE(diary->pageText->IsPlain());
  EXPECT_EQ(diary->dateText->Text(), "2026-5-3");
  EXPECT_EQ(diary->paper->color, diary->night_paper_color);
}

TEST_F(DiaryTest, ADraftFiledBeforeAKillIsNotFiledTwice) {
  // The row reached the file, and the run ended before the draft was cleared.
  File("2026-5-2,d,already\n");
  // The draft has the same date, time and text as the row in the file, which is how it can be
  // recognised as filed.
  TempSave::SetString("todayDiary", "already");
  TempSave::SetString("diary_date", "2026-5-2");
  TempSave::SetString("diary_time", "d");
  Open();
  EXPECT_EQ(Rows(), "2026-5-2,d,already\n");
  EXPECT_EQ(TempSave::GetString("todayDiary", "x"), "");
  EXPECT_EQ(diary->maxIndex, 1);
}

TEST_F(DiaryTest, FinishingAfterMidnightFilesTheEarlierDaysPageFirst) {
  Statics<TimeOnHillState>().day = true;
  Open();
  Write("before midnight");
  At(2026, 5, 4, 0, 10);
  // The panel stays open over midnight. The saved draft bears 2026-5-3 and the clock says
  // 2026-5-4, so the old draft must be filed before the new text takes its place.
  diary->inputField->SetValue("after midnight");
  diary->FinishWrite();
  EXPECT_EQ(Rows(), "2026-5-3,d,before midnight\n");
  EXPECT_EQ(TempSave::GetString("todayDiary", ""), "after midnight");
  EXPECT_EQ(TempSave::GetString("diary_date", ""), "2026-5-4");
}

TEST_F(DiaryTest, APageTooLongIsRefusedAndStaysInItsField) {
  struct Case {
    std::string text;
    bool kept;
  };
  const auto repeated = [](std::string_view unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
  };
  // A wide character counts double: 1000 of them reach the same limit as 2000 plain letters, and
  // one more is refused. Bytes are not what counts, as the wide character takes three in UTF-8.
  const Case cases[] = {{repeated("山", 1000), true},
                        {repeated("山", 1001), false},
                        {repeated("a", 2000), true},
                        {repeated("a", 2001), false}};
  Open();
  for (const Case& c : cases) {
    // Cleared so that no case sees the draft of the one before.
    TempSave::SetString("todayDiary", "");
    Write(c.text);
    EXPECT_EQ(TempSave::GetString("todayDiary", "") == c.text, c.kept) << c.text.size();
    EXPECT_EQ(diary->longTip->ActiveSelf(), !c.kept) << c.text.size();
    EXPECT_EQ(diary->inputField->Value(), c.text);
  }
}

TEST_F(DiaryTest, PagesTurnWithinTheDiaryAndNothingShowsWithoutPages) {
  Open();
  // Without pages these calls must leave the text empty.
  diary->ShowFistPage();
  diary->ShowLastPage();
  diary->ShowRandomPageAvant();
  EXPECT_EQ(Shown(), "");
  Close();

  File("2026-5-1,d,one\n2026-5-2,n,two\n2026-5-3,d,three\n");
  Open();
  diary->ShowLastPage();
  diary->Next();
  EXPECT_EQ(Shown(), "three");
  // No page comes after the last one, so this random turn has nowhere to go.
  diary->ShowRandomPageArriere();
  EXPECT_EQ(Shown(), "three");
  diary->ShowFistPage();
  diary->Last();
  EXPECT_EQ(Shown(), "one");
  diary->Next();
  EXPECT_EQ(Shown(), "two");
  // Only one page comes before the second, so the random choice has a certain result.
  diary->ShowRandomPageAvant();
  EXPECT_EQ(Shown(), "one");
  // While writing, nothing turns.
  diary->WriteAppearance();
  diary->Next();
  // Pages are counted from one, so the first page is still open.
  EXPECT_EQ(diary->index_now, 1);
}

TEST_F(DiaryTest, TheSharedPageBearsThePostmarkUntilTheShareIsCancelled) {
  File("2026-5-1,d,one\n2026-5-2,n,two\n");
  SaveCloudStatics().allow_visit = true;
  Open();
  diary->ShowLastPage();
  diary->ChooseSharedLetter();
  // Since pages count from one, 2 is the last page here and 0 can stand for no share after
  // CancelShare().
  EXPECT_EQ(Statics<DiaryState>().shared_index, 2);
  EXPECT_EQ(diary->sharedLetter, "two");
  EXPECT_TRUE(diary->stampPanel->ActiveSelf());
  EXPECT_TRUE(diary->postmark->ActiveSelf());
  // The postmark belongs to the shared page alone; another page shows the plain stamp in its
  // place.
  diary->ShowFistPage();
  EXPECT_FALSE(diary->postmark->ActiveSelf());
  EXPECT_TRUE(diary->plainStamp->ActiveSelf());
  diary->CancelShare();
  EXPECT_EQ(Statics<DiaryState>().shared_index, 0);
  diary->ShowLastPage();
  EXPECT_FALSE(diary->postmark->ActiveSelf());
  EXPECT_TRUE(diary->plainStamp->ActiveSelf());
}

TEST_F(DiaryTest, TodaysShareComesBackAtTheNextStartAndADamagedOneIsIgnored) {
  File("2026-5-1,d,one\n2026-5-2,n,two\n");
  // The saved form is a date, a semicolon and a page number. The clock stands at 2026-5-3, so only
  // the first entry holds; the others have no number, yesterday's date, or nothing at all.
  for (auto [info, shared] :
       {std::pair{"2026-5-3;2", 2}, {"2026-5-3;x", -1}, {"2026-5-2;2", -1}, {";", -1}}) {
    // Reset in each round, so a share restored earlier cannot pass for a new one and an ignored
    // entry shows as -1.
    Statics<DiaryState>().shared_index = -1;
    TempSave::SetString("share_info", info);
    Open();
    EXPECT_EQ(Statics<DiaryState>().shared_index, shared) << info;
    Close();
  }
}

TEST_F(DiaryTest, WritingEndsWhenThePanelGoesAwayAndWhatWasTypedWaitsInTheField) {
  Open();
  diary->WriteAppearance();
  diary->inputField->SetValue("not finished yet");
  EXPECT_TRUE(Statics<DiaryState>().writing);
  // No frame passes before the next check, so the writing flag must fall as soon as the panel is
  // hidden.
  book->SetActive(false);
  EXPECT_FALSE(Statics<DiaryState>().writing);
  book->SetActive(true);
  // FinishWrite() was never called, so the text survives only in the field, and starting to write
  // again must not clear it.
  diary->WriteAppearance();
  EXPECT_EQ(diary->inputField->Value(), "not finished yet");
}

TEST_F(DiaryTest, TheChanceOfTheDiaryAndTheMissionsIsAnotherOnAnotherDay) {
  const auto firstDraws = [this] {
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(LettersChance().Integer(0, 1000));
    // A new run after the draws makes the next round start its own sequence instead of continuing
    // this one.
    NewRun();
    Trust();
    return draws;
  };
  // The same seed is set before each round, which leaves the date as the only difference in the
  // last one.
  EntreStatics().seed_id = "403a955037b17f0292647677f8af23b7";
  const std::vector<int> today = firstDraws();
  EntreStatics().seed_id = "403a955037b17f0292647677f8af23b7";
  EXPECT_EQ(firstDraws(), today);
  At(2026, 5, 4, 20);
  EntreStatics().seed_id = "403a955037b17f0292647677f8af23b7";
  EXPECT_NE(firstDraws(), today);
}

}  // namespace
}  // namespace knoll
