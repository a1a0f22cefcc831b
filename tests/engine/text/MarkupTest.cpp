/*
 * Checks how tagged text becomes shown text, a list of styled spans and a map back to the source.
 * Span ends are byte offsets into the shown text, with the end exclusive, while SourceStart turns
 * a shown offset into a source offset.
 */
#include <gtest/gtest.h>

#include "engine/text/Markup.h"

namespace knoll::test {
namespace {

using Kind = TextSpan::Kind;

TEST(Markup, ObeysItsTagsAndShowsEverythingElse) {
  struct Case {
    const char* source;
    const char* shown;
    std::size_t spans;
  };
  // A known tag with a bad value stays visible but its closer vanishes, so size=0 leaves its
  // opener on show. An unknown tag keeps both halves. A tag never closed still yields a span.
  const Case cases[] = {
      {"<b>bold</b> plain", "bold plain", 1},
      {"<color=#BA9261><size=50>2026/3/1</size></color>\nDear", "2026/3/1\nDear", 2},
      {"<i>not ours</i>", "<i>not ours</i>", 0},
      {"a < b and c > d", "a < b and c > d", 0},
      {"<color=red>x</color>", "<color=red>x",
       0},  // a colour that does not read is no tag; its closer has nothing open
      {"</b>stray", "stray", 0},
      {"<b>left open", "left open", 1},
      {"<size=0>x</size>", "<size=0>x", 0},
  };
  for (const Case& c : cases) {
    const MarkedText marked = ParseMarkup(c.source);
    EXPECT_EQ(marked.shown, c.shown) << c.source;
    EXPECT_EQ(marked.spans.size(), c.spans) << c.source;
  }
}

TEST(Markup, SpansCoverTheirTextAndNestedOnesEndInOrder) {
  // The shown offsets run from a at 0 to g at 6. Colour covers 1 to 6, bold 2 to 4 and size 5 to
  // 7, so colour and size cross rather than nest. Spans are listed in the order they open, and a
  // six-digit colour gets alpha ff.
  const MarkedText marked = ParseMarkup("a<color=#102030>b<b>cd</b>e<size=20>f</color>g</size>");
  EXPECT_EQ(marked.shown, "abcdefg");
  ASSERT_EQ(marked.spans.size(), 3u);
  EXPECT_EQ(marked.spans[0].kind, Kind::Color);
  EXPECT_EQ(marked.spans[0].rgba, 0x102030ffu);
  EXPECT_EQ(marked.spans[0].begin, 1u);
  EXPECT_EQ(marked.spans[0].end, 6u);
  EXPECT_EQ(marked.spans[1].kind, Kind::Bold);
  EXPECT_EQ(marked.spans[1].begin, 2u);
  EXPECT_EQ(marked.spans[1].end, 4u);
  EXPECT_EQ(marked.spans[2].kind, Kind::Size);
  EXPECT_EQ(marked.spans[2].size, 20);
  EXPECT_EQ(marked.spans[2].end, 7u);
}

TEST(Markup, PlainTextIsShownAsTyped) {
  const MarkedText marked = PlainText("<b>me</b> & <color=#ff0000>you");
  EXPECT_EQ(marked.shown, "<b>me</b> & <color=#ff0000>you");
  EXPECT_TRUE(marked.spans.empty());
}

TEST(Markup, ABrokenByteIsShownAsAReplacementAndKeepsItsPlace) {
  const MarkedText marked = PlainText(
      "a\xff\xe6\xa0"
      "b");  // a stray byte and a character cut short
  EXPECT_EQ(marked.shown, "a\uFFFD\uFFFD\uFFFDb");
  ASSERT_EQ(marked.sourceOf.size(), marked.shown.size());
  // Each replacement takes three bytes, so the shown text has 1 + 9 + 1 = 11 bytes and as many map
  // entries. The b is still byte 4 of the source.
  EXPECT_EQ(marked.sourceOf.back(), 4u);
  EXPECT_EQ(marked.SourceStart(marked.shown.size() - 1), 4u);
}

TEST(Markup, APieceOfShownTextStartsWithTheTagsThatOpenIt) {
  const std::string source = "一\n<b>二</b>";
  const MarkedText marked = ParseMarkup(source);
  // "二" is shown from byte 4 on; its piece of the source begins at the <b> before it.
  EXPECT_EQ(marked.SourceStart(4), 4u);
  // The character itself starts at source byte 7, after the three bytes of the tag. Cutting there
  // would lose the bold.
  EXPECT_EQ(source.substr(marked.SourceStart(4)), "<b>二</b>");
  EXPECT_EQ(CharacterCount(source, 4), 2);
}

}  // namespace
}  // namespace knoll::test
