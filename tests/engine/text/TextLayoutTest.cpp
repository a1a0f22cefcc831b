/*
 * Lays out text in a box and checks line counts, line starts, wrapping, the drawn picture and when
 * that picture is made again. Font size, width and height are set on the layout, text goes in as
 * markup or plain, and the results are then read back. Line starts refer to the text as given,
 * tags included, so that a caller can cut it there.
 */
#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"

// Fontconfig keeps the fonts it found until the process ends, where the leak checker would count them.
extern "C" const char* __lsan_default_suppressions() {
  // LeakSanitizer finds this function by its name, which is why it has C linkage and stands
  // outside the namespace.
  return "leak:libfontconfig.so\n";
}

namespace knoll::test {
namespace {

constexpr float kFont = 20;

/// A layout in the font size of these tests, wrapping at a width.
class Layouts : public ::testing::Test {
 protected:
  // Leaves the height alone; a test that needs a limit sets it afterwards.
  TextLayout& Box(float width) {
    layout.SetFontSize(kFont);
    layout.SetWidth(width);
    return layout;
  }
  TextLayout layout;
};

TEST_F(Layouts, CountsTheLinesThatFitWholeInTheBox) {
  Box(400);
  layout.SetMarkup("一\n二\n三\n四\n五");
  ASSERT_EQ(layout.LineCount(), 5);
  const float whole = layout.Size().y;
  struct Case {
    float height;
    int visible;
  };
  // Exactly as tall as the text shows every line; a pixel less loses the last.
  const Case cases[] = {{0, 5}, {whole, 5}, {whole - 1, 4}, {whole * 0.5f, 2}, {1, 0}};
  for (const Case& c : cases) {
    layout.SetHeight(c.height);
    EXPECT_EQ(layout.VisibleLineCount(), c.visible) << c.height;
  }
}

TEST_F(Layouts, AnEmptyLineKeepsItsPlaceAndTheLinesAfterIt) {
  Box(400);
  layout.SetMarkup("一\n\n三");
  ASSERT_EQ(layout.LineCount(), 3);
  layout.SetHeight(0);
  EXPECT_EQ(layout.VisibleLineCount(), 3);
  // Two lines of text alone would stay under 50, so the empty one must have a height of its own.
  EXPECT_GT(layout.VisibleHeight(), 2.5f * kFont);
}

TEST_F(Layouts, GivesWhereEachLineStartsInTheTextAsGiven) {
  Box(400);
  // Tags count as characters of the text, as a pager cutting it needs.
  const std::string text = "<color=#BA9261>一二</color>\n<b>三</b>\n四";
  layout.SetMarkup(text);
  ASSERT_EQ(layout.LineCount(), 3);
  EXPECT_EQ(layout.LineStartAt(0).character, 0);
  // The opening tag has 15 characters, the two signs 2, the closing tag 8 and the line break 1,
  // which makes 26. The next line adds 3 + 1 + 4 + 1 = 9, giving 35.
  EXPECT_EQ(layout.LineStartAt(1).character, 26);
  EXPECT_EQ(text.substr(layout.LineStartAt(1).byte), "<b>三</b>\n四");
  EXPECT_EQ(text.substr(layout.LineStartAt(2).byte), "四");
  EXPECT_EQ(layout.LineStartAt(2).character, 35);
}

TEST_F(Layouts, BreaksChineseBetweenCharactersAndEnglishBetweenWords) {
  Box(90);
  const std::string poem = "春眠不觉晓处处闻啼鸟夜来风雨声花落知多少";
  layout.SetMarkup(poem);
  ASSERT_GE(layout.LineCount(), 4);
  // Each of these characters takes three bytes in UTF-8, so a start that is not a multiple of
  // three would split one.
  for (int i = 0; i < layout.LineCount(); ++i) EXPECT_EQ(layout.LineStartAt(i).byte % 3, 0u) << i;

  const std::string words = "the quiet hill keeps its trees";
  layout.SetMarkup(words);
  ASSERT_GE(layout.LineCount(), 3);
  // Starts at 1 because the first line has no byte before it.
  for (int i = 1; i < layout.LineCount(); ++i) EXPECT_EQ(words[layout.LineStartAt(i).byte - 1], ' ') << i;
}

TEST_F(Layouts, DrawsOnlyTheLinesThatShow) {
  std::string book;
  for (int i = 0; i < 2000; ++i) book += "第" + std::to_string(i) + "行\n";
  Box(300).SetMarkup(book);
  layout.SetHeight(100);
  const Texture* picture = layout.Picture(nullptr, 2);
  ASSERT_TRUE(picture);
  EXPECT_LE(picture->Height(), 201);  // the box's height at two pixels a unit, not the book's
  // More than 100 shows that the scale of 2 was applied.
  EXPECT_GT(picture->Height(), 100);
}

TEST(TextLayout, ObeysMarkupOnlyInTheGamesOwnTexts) {
  TextLayout layout;
  layout.SetMarkup("<b>hi</b> <size=30>there</size>");
  EXPECT_EQ(layout.Shown(), "hi there");
  layout.SetPlain("<b>hi</b> <size=30>there</size>");
  EXPECT_EQ(layout.Shown(), "<b>hi</b> <size=30>there</size>");
}

TEST(TextLayout, MakesItsPictureAgainOnlyWhenTheTextSizeWidthOrColourChanges) {
  TextLayout layout;
  layout.SetMarkup("花🌸");
  layout.Picture(nullptr, 1);
  ASSERT_EQ(layout.PicturesMade(), 1);
  struct Step {
    const char* what;
    void (*change)(TextLayout&);
    int made;
  };
  // The steps run on one layout and build on each other, so the numbers are running totals and the
  // order matters. Alpha alone costs no new picture; the step after it keeps alpha at 0.3 and
  // changes only green and blue, which does.
  const Step steps[] = {
      {"nothing", [](TextLayout&) {}, 1},
      {"the same text", [](TextLayout& l) { l.SetMarkup("花🌸"); }, 1},
      {"alpha alone",
       [](TextLayout& l) {
         l.SetColor({1, 1, 1, 0.3f});
       },
       1},
      {"the colour",
       [](TextLayout& l) {
         l.SetColor({1, 0, 0, 0.3f});
       },
       2},
      {"the width", [](TextLayout& l) { l.SetWidth(300); }, 3},
      {"the size", [](TextLayout& l) { l.SetFontSize(50); }, 4},
      {"the text", [](TextLayout& l) { l.SetMarkup("叶"); }, 5},
  };
  for (const Step& step : steps) {
    step.change(layout);
    layout.Picture(nullptr, 1);
    EXPECT_EQ(layout.PicturesMade(), step.made) << step.what;
  }
}

}  // namespace
}  // namespace knoll::test
