/*
 * Builds a small letter book in a test world and checks how its letters are cut into pages and how
 * its month tabs find them. A test first stores letters in the letter file, then calls Book() to
 * wire up the pager, its tabs and the reader, and then Cut() to run frames until the pages are
 * ready. Only after that do the pages and tabs hold anything worth checking. The last two tests
 * need no world and call the page functions directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "letters/BookCsv.h"
#include "letters/BookMark.h"
#include "letters/BookPages.h"
#include "letters/TurnPage.h"
#include "tests/letters/LettersFixture.h"

namespace knoll {
namespace {

class BookTest : public test::LettersFixture {
 protected:
  /// The book of the letter file, on a box of this height, with a tab for every month from March.
  TurnPage& Book(float height = 400) {
    // The batch lives until the return, so it spans the creation and wiring of the text, the marks
    // and the reader.
    World::Batch batch(*world);
    Object& words = world->Create("book");
    words.Add<UiRect>().size = {600, height};
    UiText& text = words.Add<UiText>();
    text.fontSize = 30;
    pager = &words.Add<TurnPage>();
    pager->text = &text;
    // March to December makes ten months and January to the next March three more, hence 13 tabs.
    for (int tab = 0; tab < 13; ++tab) {
      BookMark& mark = world->Create("mark", &words).Add<BookMark>();
      mark.turnPage = pager;
      pager->bookmarks.push_back(&mark);
    }
    words.Add<BookCsv>().turnPage = pager;
    return *pager;
  }
  void Cut() {
    // The first 30 frames run whatever Cutting() says, so a cut that has not begun yet is not
    // taken for a finished one.
    for (int frame = 0; frame < 30 || pager->Cutting(); ++frame) Frames(1);
  }
  void Letters(const std::vector<std::pair<std::string, std::string>>& letters) {
    for (const auto& [id, date] : letters) {
      // Each letter gets seven pieces parted by bars, so a few letters run over several pages.
      // Tests that need months to share a page store short texts themselves.
      std::string text = "Letter " + id;
      for (int line = 0; line < 6; ++line) text += "|line " + std::to_string(line);
      LetterFile::Store(files, LetterFile::PathIn(dataDir, false), id, date, text);
    }
  }
  BookMark& Mark(int index) { return *pager->bookmarks[static_cast<std::size_t>(index)]; }

  TurnPage* pager = nullptr;
};

TEST_F(BookTest, TabsArePlacedForTheMonthsInOrderUntilAMonthWithoutALetter) {
  Letters({{"1001", "2026/3/21"}, {"1002", "2026/4/4"}, {"1003", "2026/4/20"}, {"1006", "2026/6/5"}});
  Book();
  Cut();
  ASSERT_GE(pager->pageContents.size(), 3u);
  EXPECT_TRUE(Mark(0).object().ActiveSelf());
  EXPECT_TRUE(Mark(1).object().ActiveSelf());
  // No May letter: June is never looked for.
  EXPECT_FALSE(Mark(2).object().ActiveSelf());
  EXPECT_EQ(Mark(0).myPage, 0);
  EXPECT_NE(pager->pageContents[static_cast<std::size_t>(Mark(1).myPage)].find("2026/4/4"),
            std::string::npos);
  Mark(1).ToPage();
  EXPECT_EQ(pager->currentPage, Mark(1).myPage);
}

TEST_F(BookTest, MonthsThatBeginOnOnePageEachGetATabThere) {
  LetterFile::Store(files, LetterFile::PathIn(dataDir, false), "1001", "2026/3/21", "short");
  LetterFile::Store(files, LetterFile::PathIn(dataDir, false), "1002", "2026/4/4", "short");
  Letters({{"1004", "2026/5/5"}, {"1005", "2026/5/21"}, {"1006", "2026/6/5"}, {"1007", "2026/6/21"}});
  Book();
  Cut();
  // Both short letters fit on the first page, so March and April point to the same one.
  EXPECT_EQ(Mark(0).myPage, 0);
  EXPECT_EQ(Mark(1).myPage, 0);
  EXPECT_TRUE(Mark(2).object().ActiveSelf());
  EXPECT_TRUE(Mark(3).object().ActiveSelf());
  EXPECT_FALSE(Mark(4).object().ActiveSelf());
}

TEST_F(BookTest, EveryPageFitsTheBoxHoweverManyDatesItHolds) {
  // A long letter first, then many short ones: the later pages hold more of the taller dates.
  std::string longText = "Letter 1001";
  for (int line = 0; line < 40; ++line) longText += "|a long line " + std::to_string(line);
  LetterFile::Store(files, LetterFile::PathIn(dataDir, false), "1001", "2026/3/21", longText);
  for (int day = 1; day <= 20; ++day)
    LetterFile::Store(files, LetterFile::PathIn(dataDir, false), std::to_string(2000 + day),
                      "2026/4/" + std::to_string(day), "short");
  Book();
  Cut();
  ASSERT_GT(pager->pageContents.size(), 3u);
  // The joined pages are searched for each date with the "<" of its closing tag, so that 2026/4/1
  // is not found inside 2026/4/10.
  std::string whole;
  for (const std::string& page : pager->pageContents) {
    pager->text->SetText(page);
    // Fewer visible lines than laid-out lines would mean that the page runs out of its box.
    EXPECT_EQ(pager->text->VisibleLineCount(), pager->text->Layout().LineCount()) << page;
    whole += page;
  }
  // Nothing is lost between the pages.
  for (int day = 1; day <= 20; ++day)
    EXPECT_NE(whole.find("2026/4/" + std::to_string(day) + "<"), std::string::npos);
}

TEST(BookPages, APageCutInsideAHeadingKeepsItsMarkupBalanced) {
  const std::string markup = "<color=#BA9261><size=50>2026/4/4</size></color>\nbody";
  // The cut falls behind "2026", inside two open tags: the first part closes them in reverse order
  // and the second opens them again.
  const MarkupCut cut = CutMarkup(markup, markup.find("/4/4"));
  EXPECT_EQ(cut.before, "<color=#BA9261><size=50>2026</size></color>");
  EXPECT_EQ(cut.after, "<color=#BA9261><size=50>/4/4</size></color>\nbody");
  // No tag is open before "body", so nothing is added and the parts join to the original.
  const MarkupCut between = CutMarkup(markup, markup.find("body"));
  EXPECT_EQ(between.before + between.after, markup);
  // Tags that are no markup of the game are left as they are.
  EXPECT_EQ(CutMarkup("a <i>b", 3).after, "i>b");
}

TEST(BookPages, TheTabsLookForMarchToTheNextMarch) {
  // The flag carries over between calls, which is how the first March leads to April and the
  // second to the end mark 99.
  bool nextYear = false;
  std::vector<int> months{3};
  while (months.back() != 99) months.push_back(NextBookmarkMonth(months.back(), nextYear));
  EXPECT_EQ(months, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 99}));
}

}  // namespace
}  // namespace knoll
