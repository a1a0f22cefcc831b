/*
 * Checks the typewriter that shows a text page by page, first its rules for speed, pages and line
 * breaks, then the component in a box with real taps and frames. WakeUp opens the box and GetPages
 * hands over the text; typing then advances with frame time, and taps start, hurry, turn or end it
 * depending on the current state. The language must be set before the component starts, because
 * its base speed is chosen there.
 */
#include <memory>

#include "engine/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Utf8.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "shell/ImageAutoFade.h"
#include "shell/LocalizasionState.h"
#include "shell/TypewriterEffect.h"
#include "tests/support/GameHarness.h"

namespace knoll {
namespace {

TEST(TypewriterRules, SpeedPagesAndEnglishBreaks) {
  EXPECT_FLOAT_EQ(TypingSpeed(0.1f, false), 0.1f);
  EXPECT_FLOAT_EQ(TypingSpeed(0.1f, true), 0.025f);
  // English takes a quarter of the time per letter, but not less than 0.005 s: 0.01 / 4 would be
  // 0.0025.
  EXPECT_FLOAT_EQ(TypingSpeed(0.01f, true), 0.005f);
  // A "|" is a line break within a page and a "$" starts the next page. An empty text still gives
  // one page, an empty one.
  EXPECT_EQ(SplitPages("a|b$c"), (std::vector<std::string>{"a\nb", "c"}));
  EXPECT_EQ(SplitPages(""), std::vector<std::string>{""});
  // 24 letters a line, 20 used: a word of 5 goes to the next line, one of 4 still fits.
  EXPECT_TRUE(BreakBeforeWord(24, 20, "apple"));
  EXPECT_FALSE(BreakBeforeWord(24, 20, "pear"));
  // A line that is exactly full gets no break added.
  EXPECT_FALSE(BreakBeforeWord(24, 24, "apple"));
}

class TypewriterTest : public test::GameHarness {
 protected:
  // The default of -1 makes the first page wait for a tap; with 0 it begins by itself.
  void Build(int pageIndexBegin = -1) {
    LocalizasionStatics().langue = Language::cn;
    input = std::make_unique<InputSystem>(*world);
    panel = &world->Create("box");
    Object& textObject = world->Create("text", panel);
    text = &textObject.Add<UiText>();
    sign = &world->Create("sign", panel);
    writer = &textObject.Add<TypewriterEffect>();
    writer->finishSign = sign;
    writer->pageIndexBegin = pageIndexBegin;
    Frames(1);
  }
  void Tap() {
    input->FingerDown(0, {10, 10});
    // Press and release fall in separate frames, so that both are seen.
    Frames(1);
    input->FingerUp(0, {10, 10});
    Frames(1);
  }

  std::unique_ptr<InputSystem> input;
  Object* panel = nullptr;
  Object* sign = nullptr;
  UiText* text = nullptr;
  TypewriterEffect* writer = nullptr;
};

TEST_F(TypewriterTest, PagesBeginAtATapTypeWholeCharactersAndTurnOnTaps) {
  Build();
  EXPECT_FALSE(panel->ActiveSelf());
  writer->WakeUp();
  writer->GetPages({"山上的树一年四季长", "second"});
  EXPECT_FALSE(writer->isActive);
  Tap();
  ASSERT_TRUE(writer->isActive);
  // Ten characters at 0.1 s each take about a second; no frame shows part of one.
  for (int frame = 0; frame < 25 && writer->isActive; ++frame) {
    Frames(1, 0.05);
    // The text is UTF-8 with three bytes for each of these characters. The last character must end
    // exactly at the end of the string, and the shown part must be a prefix of the page.
    const std::string& shown = text->Text();
    EXPECT_TRUE(shown.empty() || !IsContinuationByte(shown.back()) ||
                NextCharacter(shown, PreviousCharacter(shown, shown.size())) == shown.size());
    EXPECT_EQ(std::string_view("山上的树一年四季长").substr(0, shown.size()), shown);
  }
  // The loop stops after 25 frames, or 1.25 s, so a writer that stalls fails here instead of
  // hanging the test.
  EXPECT_FALSE(writer->isActive);
  EXPECT_EQ(text->Text(), "山上的树一年四季长");
  EXPECT_TRUE(sign->ActiveSelf());
  Tap();
  // One tap both turns the page and starts typing it.
  EXPECT_EQ(writer->pageIndex, 1);
  EXPECT_TRUE(writer->isActive);
}

TEST_F(TypewriterTest, ATapWhileTypingHurriesThePageAndNeverTurnsIt) {
  Build(5);
  // The text has not arrived yet, and a start index of 5 has already become 0, so typing needs no
  // first tap.
  EXPECT_EQ(writer->pageIndexBegin, 0);
  writer->WakeUp();
  writer->GetPages({"一二三四五六七八九十", "next"});
  // Only 0.1 s passes, so the page is still being typed when the tap comes.
  Frames(2, 0.05);
  Tap();
  EXPECT_EQ(writer->pageIndex, 0);
  // The tap cuts the time per character from 0.1 s to 0.02 s, a fifth.
  EXPECT_FLOAT_EQ(writer->secondPerChars, 0.02f);
  for (int frame = 0; frame < 40 && writer->isActive; ++frame) Frames(1, 0.05);
  EXPECT_EQ(writer->pageIndex, 0);
  EXPECT_EQ(text->Text(), "一二三四五六七八九十");
}

TEST_F(TypewriterTest, TheLastTapEndsTheTextAndMarkupShowsAtOnce) {
  Build(0);
  writer->WakeUp();
  writer->GetPages({"<color=#BA9261>红</color>"});
  Frames(1);
  // One frame is enough: a page with markup is shown whole, so no half-typed tag appears.
  EXPECT_FALSE(writer->isActive);
  // The last page is complete but the text is not over; the next tap clears the pages, the text
  // and the sign.
  EXPECT_TRUE(writer->waitFinishClick);
  EXPECT_EQ(text->Text(), "<color=#BA9261>红</color>");
  Tap();
  EXPECT_FALSE(writer->waitFinishClick);
  EXPECT_TRUE(writer->page.empty());
  EXPECT_EQ(text->Text(), "");
  EXPECT_FALSE(sign->ActiveSelf());
}

TEST_F(TypewriterTest, NoPagesOrAnEmptyPageEndAtOnceAndCloseTheBox) {
  Build(0);
  writer->WakeUp();
  writer->GetPages({});
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_FALSE(writer->isActive);
  // The first half closed the box, so it has to be opened again.
  writer->WakeUp();
  writer->GetPages({""});
  // An empty page needs a frame to end, while an empty list above closed the box within the call
  // itself.
  Frames(1);
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_TRUE(writer->page.empty());
}

TEST_F(TypewriterTest, ANewTextKeepsABoxThatWasFadingAwayAndTypesAtOnce) {
  LocalizasionStatics().langue = Language::cn;
  input = std::make_unique<InputSystem>(*world);
  panel = &world->Create("box");
  // Built by hand, because the box needs an image and its fade in place before the writer is
  // added.
  UiImage& paper = panel->Add<UiImage>();
  ImageAutoFade& fade = panel->Add<ImageAutoFade>();
  fade.wait_beforeFadeOff = false;
  Object& textObject = world->Create("text", panel);
  text = &textObject.Add<UiText>();
  writer = &textObject.Add<TypewriterEffect>();
  writer->pageIndexBegin = 0;
  Frames(1);
  writer->WakeUp();
  writer->GetPages({"你好"});
  // Two characters at 0.1 s each are long finished after a second.
  Seconds(1);
  ASSERT_TRUE(writer->waitFinishClick);
  Tap();
  ASSERT_TRUE(fade.fadeout) << "the end of the text fades the box away";

  // WakeUp is left out on purpose: the new text alone must stop the fade and restore the box.
  writer->GetPages({"再见"});
  EXPECT_FALSE(fade.fadeout);
  EXPECT_FLOAT_EQ(paper.color.a, 1) << "the box shows whole again at once";
  // Long enough for a fade that was not really cancelled to go on and hide the box.
  Seconds(1);
  EXPECT_TRUE(panel->ActiveSelf()) << "the fade that was under way no longer hides it";
  EXPECT_EQ(text->Text(), "再见");
}

TEST_F(TypewriterTest, EnglishTypesFasterAndMovesALongWordToTheNextLine) {
  LocalizasionStatics().langue = Language::en;
  input = std::make_unique<InputSystem>(*world);
  panel = &world->Create("box");
  Object& textObject = world->Create("text", panel);
  textObject.Add<UiRect>().size = {2000, 400};
  text = &textObject.Add<UiText>();
  writer = &textObject.Add<TypewriterEffect>();
  writer->pageIndexBegin = 0;
  // "one two " uses 8 of the 10 letters and "threefold" needs 9, so the break comes before that
  // word, after the space.
  writer->lettersPerLine = 10;
  Frames(1);
  // The Chinese speed of 0.1 s divided by four.
  EXPECT_FLOAT_EQ(writer->originSpeed, 0.025f);
  writer->WakeUp();
  writer->GetPages({"one two threefold"});
  for (int frame = 0; frame < 100 && writer->isActive; ++frame) Frames(1, 0.03);
  EXPECT_EQ(text->Text(), "one two \nthreefold");
}

}  // namespace
}  // namespace knoll
