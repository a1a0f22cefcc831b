/*
 * Checks how texts are looked up in CSV tables and how the chosen language selects the column, the
 * screen text and the layout. Tables are shared by file name, so a reader component is only a way
 * in: rows outlive it, and a second reader of the same file sees the same rows. The current
 * language lives in LocalizasionStatics, and most tests set it directly before a lookup. The start
 * of Localizasion is tested across runs, because the choice made in the picker is saved.
 */
#include "engine/Object.h"
#include "engine/ui/UiText.h"
#include "shell/EnablePartly.h"
#include "shell/EntreSceneState.h"
#include "shell/LangueRectSize.h"
#include "shell/Localizasion.h"
#include "shell/Note_Box.h"
#include "shell/ReadLetterCsv.h"
#include "shell/ReadMenuCsv.h"
#include "shell/ReadPlot.h"
#include "shell/ReadTreeCsv.h"
#include "shell/SendNoteToNoteBox.h"
#include "shell/SetLanguage.h"
#include "shell/TempSave.h"
#include "shell/UseMenuCsv.h"
#include "tests/support/GameHarness.h"

namespace knoll {
namespace {

/// Another reader of the menu table, as a later Part's reader would be.
struct MenuReader : ReadCsv {
  void SetUp() override {
    // The name must be set before the base SetUp, which uses it to find the table.
    fileName = "menu";
    ReadCsv::SetUp();
  }
};

class TextTablesTest : public test::GameHarness {
 protected:
  void SetUp() override {
    // The rows cover the edge cases: a "|" that becomes a line break, a row with only two cells,
    // and below a quoted cell that contains commas.
    WriteAsset("menu", "id,cn,cnt,en,ja\nb-ok,好,好,OK|go,はい\nshort,短\n");
    WriteAsset("treename", "id,latin,fruit\nprunus,Prunus|serrulata,\"4,5,6\"\nacer,Acer,1\n");
    WriteAsset("Plot/en", "id,plot\n7,Dear|friend\n");
  }
};

TEST_F(TextTablesTest, MenuTextsFollowTheLanguage) {
  // No language chosen means no column to read, so even a known key gives "".
  LocalizasionStatics().langue = Language::none;
  EXPECT_EQ(ReadMenuCsv::GetContent("b-ok"), "");
  LocalizasionStatics().langue = Language::en;
  EXPECT_EQ(ReadMenuCsv::GetContent("b-ok"), "OK\ngo");
  EXPECT_EQ(ReadMenuCsv::GetContent("unknown"), "");
  // A row shorter than the header reads as "" in its missing cells.
  EXPECT_EQ(ReadMenuCsv::GetContent("short"), "");
  EXPECT_EQ(ReadMenuCsv::GetContent(""), "");
}

TEST_F(TextTablesTest, ASecondReaderIsDisabledAndRowsOutliveTheirReader) {
  Object& first = world->Create("first");
  first.Add<ReadMenuCsv>();
  Object& second = world->Create("second");
  ReadMenuCsv& other = second.Add<ReadMenuCsv>();
  // Only one ReadMenuCsv may be active; the second one added turns itself off.
  EXPECT_FALSE(other.IsEnabled());
  MenuReader& shared = second.Add<MenuReader>();
  // Nothing is read twice: the table was loaded by the first reader, and a reader of another type
  // with the same file name finds it there.
  EXPECT_TRUE(shared.AlreadyRead());
  world->Destroy(first);
  // A frame is run so that the destruction is complete before the rows are looked up.
  Frames(1);
  LocalizasionStatics().langue = Language::ja;
  EXPECT_EQ(ReadMenuCsv::GetContent("b-ok"), "はい");
  // Row 0 is the header, so row 1 is "b-ok". A row past the end or an unknown column gives ""
  // below.
  EXPECT_EQ(shared.RowReadName(1, "cn"), "好");
  EXPECT_EQ(shared.RowReadName(9, "cn"), "");
  EXPECT_EQ(shared.RowReadName(1, "nope"), "");
}

TEST_F(TextTablesTest, TreeCellsAndFruitMonths) {
  EXPECT_EQ(ReadTreeCsv::TreeLatinName("prunus"), "Prunus\nserrulata");
  EntreStatics().lastRealTime = *platform::DateTime::Make(2026, 5, 1);
  // The months of prunus are 4, 5 and 6: May is among them, December is not.
  EXPECT_TRUE(ReadTreeCsv::FruitTime("prunus"));
  EntreStatics().lastRealTime = *platform::DateTime::Make(2026, 12, 1);
  EXPECT_FALSE(ReadTreeCsv::FruitTime("prunus"));
  EntreStatics().lastRealTime = *platform::DateTime::Make(2026, 1, 1);
  EXPECT_TRUE(ReadTreeCsv::FruitTime("acer"));
  // Whole numbers are compared, not characters: "11,12" contains the digit 1 but not the month 1.
  EXPECT_FALSE(FruitInMonth("11,12", 1));
  EXPECT_FALSE(FruitInMonth("", 1));
}

TEST_F(TextTablesTest, PlotsKeepTheirMarksAndMissingTablesReadEmpty) {
  LocalizasionStatics().langue = Language::en;
  ReadPlot& plot = world->Create("plot").Add<ReadPlot>();
  // Unlike menu texts, a plot keeps its "|" for whoever lays out the text.
  EXPECT_EQ(plot.GetPlot("7"), "Dear|friend");
  LocalizasionStatics().langue = Language::ja;
  EXPECT_EQ(ReadMenuCsv::GetContent("b-ok"), "はい");
  // No Plot/ja table was written; a missing table behaves like one without rows.
  EXPECT_EQ(CellByIdAndName(TextTables::Resource("Plot/ja"), "7", "plot", false), "");
}

TEST_F(TextTablesTest, EveryReaderOfAFileSeesItAfterItIsReadAgain) {
  const auto path = dataDir / "letter.csv";
  ReadLetterCsv& before = world->Create("a").Add<ReadLetterCsv>();
  // The file does not exist yet, so this reader starts out empty.
  EXPECT_EQ(before.GetStringByIdAndName("1", "text"), "");
  // ReplaceFile returns an error, so false means that the file was written.
  ASSERT_FALSE(files.ReplaceFile(path, "id,date,text\n1,2026-6-15,hello|there\n"));
  ReadLetterCsv& after = world->Create("b").Add<ReadLetterCsv>();
  after.ReRead();
  // This reader never read the file again itself. It sees the new text because ReRead refreshed
  // the rows that both share.
  EXPECT_EQ(before.GetStringByIdAndName("1", "text"), "hello\nthere");
  // The header counts as a row: header plus one letter makes 2.
  EXPECT_EQ(after.RowCount(), 2u);
}

TEST_F(TextTablesTest, LanguageAtStartByEdition) {
  world->Create("loc").Add<Localizasion>();
  EXPECT_EQ(LocalizasionStatics().langue, Language::cn);
  EXPECT_EQ(LocalizasionStatics().message_local, "");

  // The international edition with nothing saved shows the picker; its button chooses the language.
  NewRun();
  // The edition belongs to the run, so it is applied after NewRun and before Localizasion starts.
  Localizasion::ApplyEdition(LaunchOptions::Edition::international);
  Object& picker2 = world->Create("setLanguage");
  picker2.SetActive(false);
  Object& host2 = world->Create("loc");
  // The host is hidden while the component is added, so setLanguage is in place before it wakes
  // and looks for the picker.
  host2.SetActive(false);
  Localizasion& loc2 = host2.Add<Localizasion>();
  loc2.setLanguage = &picker2;
  host2.SetActive(true);
  EXPECT_EQ(LocalizasionStatics().langue, Language::none);
  EXPECT_TRUE(picker2.ActiveSelf());
  SetLanguage& button = world->Create("ja").Add<SetLanguage>();
  button.my_langue = Language::ja;
  button.SetMyLangue();
  EXPECT_EQ(LocalizasionStatics().message_local, "/ja");
  EXPECT_FALSE(LocalizasionStatics().china);

  // The next international run reads the saved choice.
  NewRun();
  Localizasion::ApplyEdition(LaunchOptions::Edition::international);
  // No picker is assigned here; the saved choice makes one unnecessary.
  world->Create("loc").Add<Localizasion>();
  EXPECT_EQ(LocalizasionStatics().langue, Language::ja);
  EXPECT_EQ(LocalizasionStatics().message_local, "/ja");
}

TEST_F(TextTablesTest, ScreenTextsAndHintsFollowTheLanguage) {
  WriteAsset("note", "id,cn,cnt,en,ja\n3,种|下,種下,Plant|here,植える\n");
  LocalizasionStatics().langue = Language::en;
  Object& label = world->Create("label");
  label.Add<UiText>("山");
  label.Add<UseMenuCsv>().my_id = "b-ok";
  Object& box = world->Create("hint");
  box.Add<UiText>();
  box.Add<Note_Box>();
  Object& button = world->Create("button");
  button.Add<SendNoteToNoteBox>().sayThisWhenClick = "3";
  Frames(1);
  EXPECT_EQ(label.Get<UiText>()->Text(), "OK\ngo");
  // Nothing links the button to the box: the text with id 3 reaches the Note_Box in the scene
  // without a reference.
  button.Get<SendNoteToNoteBox>()->SendText();
  EXPECT_EQ(box.Get<UiText>()->Text(), "Plant\nhere");
  // The scene's own Simplified Chinese stays unless the key is used in Chinese too.
  EXPECT_FALSE(MenuKeyToShow("b-ok", false, Language::cn));
  EXPECT_EQ(MenuKeyToShow("b-ok", true, Language::cn), "b-ok");
  EXPECT_FALSE(MenuKeyToShow("", false, Language::en));
}

TEST(LangueRectSizeTest, ASizeOfItsOwnOutsideChinese) {
  const std::vector<Language> languages{Language::en, Language::ja};
  const std::vector<glm::vec2> sizes{{300, 80}, {260, 90}};
  ASSERT_TRUE(SizeForLanguage(languages, sizes, Language::ja));
  // The two lists go by position: ja is second in one, so it takes the second size, 260 by 90.
  EXPECT_EQ(*SizeForLanguage(languages, sizes, Language::ja), glm::vec2(260, 90));
  EXPECT_FALSE(SizeForLanguage(languages, sizes, Language::cnt));
  // One size for two languages: en has a size at its position, yet lists of unequal length are
  // refused as a whole.
  EXPECT_FALSE(SizeForLanguage(languages, {{300, 80}}, Language::en));
}

TEST(EnablePartlyTest, DefaultListKeepsChineseAndUnchosen) {
  const std::vector<Language> chinese{Language::cn, Language::cnt};
  EXPECT_FALSE(EnablePartlyKeeps(chinese, false, true, Language::en));
  EXPECT_TRUE(EnablePartlyKeeps(chinese, false, true, Language::cn));
  EXPECT_TRUE(EnablePartlyKeeps(chinese, false, false, Language::cnt));
  EXPECT_TRUE(EnablePartlyKeeps(chinese, false, true, Language::none));
  // While no language is chosen, the Chinese list keeps the object but an empty list does not.
  EXPECT_FALSE(EnablePartlyKeeps({}, false, true, Language::none));
  EXPECT_FALSE(EnablePartlyKeeps(chinese, true, true, Language::en));
  EXPECT_TRUE(EnablePartlyKeeps(chinese, true, false, Language::cn));
}

}  // namespace
}  // namespace knoll
