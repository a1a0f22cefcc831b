/*
 * Covers the parts that change over time: toasts, fades, sound sources and music. The first tests
 * call the plain rules for size, choice and volume directly, while the FadeTest cases run them
 * inside objects and let frames pass. A toast ties these together: its text gives the size and the
 * time, and that time is handed to the fades of both the background and the words.
 */
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "platform/store/Random.h"
#include "shell/ImageAutoFade.h"
#include "shell/MusicMaster.h"
#include "shell/SoundMaster.h"
#include "shell/Swell.h"
#include "shell/TextAutoFade.h"
#include "shell/Tip_Disposable.h"
#include "tests/support/GameHarness.h"

namespace knoll {
namespace {

TEST(ToastTest, SizeAndTimeFollowTheWeightedText) {
  struct Case {
    std::string text;
    float width, height;
    double seconds;
  };
  // The widths fit 90 plus 20 for each unit of weight, up to 800: abc gives 150, and ten Chinese
  // characters at 2 each give 490. By the same sum, why? weighs 5, so its question mark counts
  // double. A second row of text adds 80 to the height.
  const Case cases[] = {
      {"abc", 150, 90, 1},
      {"山上的树山上的树山上", 490, 170, 2},
      {std::string(100, 'x'), 800, 570, 8},
      {"ab\ncd", 190, 170, 1},
      {"why?", 190, 90, 1},
      {std::string(600, 'x'), 800, 80, 8},
  };
  for (const Case& c : cases) {
    const ToastLayout layout = ToastSize(c.text);
    EXPECT_FLOAT_EQ(layout.width, c.width) << c.text;
    EXPECT_FLOAT_EQ(layout.height, c.height) << c.text;
    EXPECT_DOUBLE_EQ(layout.seconds, c.seconds) << c.text;
  }
}

TEST(SoundMasterTest, TheFirstIdleSourceOrElseTheFirst) {
  // A true entry marks a source that is busy. If none is idle, index 0 is returned, so the caller
  // always gets a source to play on.
  EXPECT_EQ(PickSource({true, false, false}), 1u);
  EXPECT_EQ(PickSource({false, true}), 0u);
  EXPECT_EQ(PickSource(std::vector<bool>(5, true)), 0u);
}

TEST(SwellTest, RisesFastFallsSlowAndTurnsWithinItsBounds) {
  // The fixed seed makes the swell repeat exactly from run to run.
  platform::Random random(3);
  Swell swell;
  swell.Begin(random);
  float lowest = 1, highest = 0;
  int turns = 0;
  bool wasRising = true;
  // Ten minutes of frames at 60 a second.
  for (int i = 0; i < 36000; ++i) {
    swell.Step(1.0f / 60, random);
    if (swell.rising != wasRising) ++turns;
    wasRising = swell.rising;
    // The first 10 seconds are left out, because the opening rise would otherwise count as the
    // lowest volume.
    if (i > 600) lowest = std::min(lowest, swell.volume);
    highest = std::max(highest, swell.volume);
  }
  EXPECT_GT(turns, 10);
  EXPECT_LE(highest, 1.01f);
  EXPECT_GE(lowest, 0.14f);
  EXPECT_LE(lowest, 0.46f);
}

TEST(MusicMasterTest, PiecesBySeasonAndDayAndPausesThatGrow) {
  EXPECT_EQ(MusicClipPath(Season::autume, true), "Music/autume1");
  EXPECT_EQ(MusicClipPath(Season::winter, false), "Music/winter2");
  // The upper limit grows from 600 to 800 between 1 and 3, which fits 100 more at each step.
  EXPECT_EQ(MusicPause(1).low, 120);
  EXPECT_EQ(MusicPause(1).high, 600);
  EXPECT_EQ(MusicPause(3).high, 800);
}

class FadeTest : public test::GameHarness {
 protected:
  Object& Faded(bool startHidden = false) {
    Object& object = world->Create("faded");
    // Hidden before the components are added, the object does not begin its fade until the test
    // has set the fields and activates it.
    if (startHidden) object.SetActive(false);
    image = &object.Add<UiImage>(Color::Hex(0x336699));
    return object;
  }
  UiImage* image = nullptr;
};

TEST_F(FadeTest, AShownObjectFadesInToItsOwnAlphaInAFixedTime) {
  Object& object = Faded(true);
  image->color.a = 0.8f;
  ImageAutoFade& fade = object.Add<ImageAutoFade>();
  object.SetActive(true);
  EXPECT_FLOAT_EQ(image->color.a, 0);
  // 0.1 s, then 30 steps of 0.02 s, whatever the frame rate.
  Frames(25, 1.0 / 30);
  // The 25 frames last about 0.83 s, more than the 0.1 + 30 * 0.02 = 0.7 s of the fade. The target
  // is the image's own 0.8, not full alpha.
  EXPECT_GT(image->color.a, 0.79f);
  EXPECT_FALSE(fade.fadein);
  EXPECT_EQ(FadeSteps(4), 15);
}

TEST_F(FadeTest, AppearAtOnceWithAutoFadesOutAfterItsWaitAndHides) {
  Object& object = Faded(true);
  ImageAutoFade& fade = object.Add<ImageAutoFade>();
  fade.appearAtOnce = true;
  fade.auto_ = true;
  object.SetActive(true);
  EXPECT_FLOAT_EQ(image->color.a, 1);
  // The wait is 2 seconds, so at 1.9 the object still shows. At 2.7 the fade-out has ended as
  // well, and the object has been switched off.
  Seconds(1.9);
  EXPECT_TRUE(object.ActiveSelf());
  Seconds(0.8);
  EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(FadeTest, FadeOffOfATransparentTargetStartsNothing) {
  Object& object = Faded();
  ImageAutoFade& fade = object.Add<ImageAutoFade>();
  fade.Set_beFade_color(Color::Clear());
  fade.FadeOff();
  // With nothing visible to fade, the flag must stay false.
  EXPECT_FALSE(fade.fadeout);
  Seconds(1);
  fade.FadeOff();
  EXPECT_TRUE(fade.fadeout);
  // Messages by name reach it too; a second fade-out while one runs does nothing.
  EXPECT_TRUE(object.SendMessage("FadeOff"));
  Seconds(3);
  EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(FadeTest, TheToastSizesItselfAndAnEmptyTextChangesNothing) {
  Object& toast = world->Create("tip");
  toast.Add<UiRect>();
  toast.Add<UiImage>();
  toast.Add<ImageAutoFade>().auto_ = true;
  Object& words = world->Create("Text", &toast);
  words.Add<UiText>();
  words.Add<TextAutoFade>().auto_ = true;
  toast.Add<Tip_Disposable>();
  Frames(1);
  // The toast hides itself in its first frame, so it is ready for Show although it was created
  // active.
  ASSERT_FALSE(toast.ActiveSelf());
  Tip_Disposable::Show("");
  EXPECT_FALSE(toast.ActiveSelf());
  Tip_Disposable::Show("山上的树山上的树山上");
  EXPECT_TRUE(toast.ActiveSelf());
  EXPECT_EQ(toast.Get<UiRect>()->size, glm::vec2(490, 170));
  // Both fades get the same 2 seconds, so background and words leave together.
  EXPECT_FLOAT_EQ(toast.Get<ImageAutoFade>()->waitForSeconds, 2);
  EXPECT_FLOAT_EQ(words.Get<TextAutoFade>()->waitForSeconds, 2);
  Seconds(4);
  EXPECT_FALSE(toast.ActiveSelf());
}

TEST_F(FadeTest, MusicSwitchedOffMutesTheSourceForTheWholeScene) {
  // Set before MusicMaster exists, so the stored choice is already there when it starts.
  prefs->SetInt("music_switch", 0);
  Object& music = world->Create("music");
  AudioSource& source = music.Add<AudioSource>();
  MusicMaster& master = music.Add<MusicMaster>();
  master.musicSource = &source;
  Frames(2);
  EXPECT_TRUE(source.Muted());
}

}  // namespace
}  // namespace knoll
