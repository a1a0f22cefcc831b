/*
 * Checks that note names, beat lengths and chord symbols parse to the right numbers, and that
 * malformed text gives an empty optional.
 */
#include "Pitch.h"

#include <gtest/gtest.h>

namespace knoll::composer {
namespace {

TEST(Pitch, NotesAndLengths) {
  struct Case {
    const char* name;
    std::optional<int> key;
  };
  // A key is 12 * (octave + 1) plus the semitones above C: f#5 is 72 + 6 = 78. A flat may cross
  // the octave, as cb4 is 59, and a9 would be 129, past the top key of 127.
  for (const Case& c :
       {Case{"c4", 60}, Case{"a4", 69}, Case{"f#5", 78}, Case{"bb3", 58}, Case{"cb4", 59}, Case{"a0", 21},
        Case{"h4", std::nullopt}, Case{"c", std::nullopt}, Case{"c4x", std::nullopt}, Case{"g9", 127},
        Case{"a9", std::nullopt}, Case{"", std::nullopt}}) {
    EXPECT_EQ(ParseNote(c.name), c.key) << c.name;
  }
  EXPECT_DOUBLE_EQ(*ParseBeats("3/2"), 1.5);
  EXPECT_DOUBLE_EQ(*ParseBeats("0.25"), 0.25);
  EXPECT_FALSE(ParseBeats("0"));
  EXPECT_FALSE(ParseBeats("1/0"));
  EXPECT_FALSE(ParseBeats("two"));
}

TEST(Pitch, ChordSymbols) {
  auto d = ParseChord("D");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->root, 2);
  EXPECT_EQ(d->intervals, (std::vector<int>{0, 4, 7}));
  EXPECT_EQ(d->bass, 2);

  auto fSharpMinor7 = ParseChord("F#m7");
  ASSERT_TRUE(fSharpMinor7);
  EXPECT_EQ(fSharpMinor7->root, 6);
  EXPECT_EQ(fSharpMinor7->intervals, (std::vector<int>{0, 3, 7, 10}));

  auto slash = ParseChord("E/G#");
  ASSERT_TRUE(slash);
  EXPECT_EQ(slash->root, 4);
  EXPECT_EQ(slash->bass, 8);

  auto flat = ParseChord("Bbmaj7");
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->root, 10);

  // A bad bass note after the slash refuses the whole chord, even where the root is good.
  for (const char* wrong : {"d", "Hm", "Dxyz", "D/", "D/H", "Cb/x", ""})
    EXPECT_FALSE(ParseChord(wrong)) << wrong;
}

}  // namespace
}  // namespace knoll::composer
