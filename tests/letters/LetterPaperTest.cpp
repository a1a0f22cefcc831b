#include "scenes/letters/LetterPaper.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "letters/TestLetterShow.h"

namespace knoll {
namespace {

/// The letter check looks closely at a page that fills the paper, so the paper must show exactly as many
/// lines as the check counts on.
TEST(LetterPaper, ShowsTheLinesTheLetterCheckCountsOn) {
  World world;
  Object& canvas = world.Create("canvas");
  canvas.Add<UiRect>().size = {1242, 2688};
  UiText& words = letter_paper::Words(world, canvas, "words", {0, 0});
  std::string many;
  for (int line = 0; line < 20; ++line) many += "line\n";
  words.SetText(many);
  EXPECT_EQ(words.VisibleLineCount(), letter_paper::kLines);
  EXPECT_EQ(letter_paper::kLines, TestLetterShow::kFullLines);
  EXPECT_TRUE(PageOverflows(letter_paper::kLines, 2));
  EXPECT_FALSE(PageOverflows(letter_paper::kLines, 1));
  EXPECT_FALSE(PageOverflows(letter_paper::kLines - 1, 3));
}

}  // namespace
}  // namespace knoll
