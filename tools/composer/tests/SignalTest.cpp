/*
 * Checks the signal path from recipe to file: loudness measurement and normalising, the closing of
 * loops, synthesis from recipe text, and writing and reading Ogg clips. Most inputs are plain
 * sines, whose loudness and phase at a cut can be worked out by hand. Recipes are parsed and
 * synthesised in one go, and the results are judged by the same Loudness and MeasureSeam that the
 * earlier tests try on known signals.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include "Loop.h"
#include "Loudness.h"
#include "OggFile.h"
#include "Recipe.h"
#include "Synthesis.h"

namespace knoll::composer {
namespace {

// Starts at phase zero and puts the same value in every channel, one frame after another. A length
// that is not a whole number of frames is cut down to one.
Audio Sine(double frequency, double amplitude, double seconds, int channels = 1) {
  Audio audio;
  audio.channels = channels;
  auto frames = static_cast<std::size_t>(seconds * kSampleRate);
  for (std::size_t i = 0; i < frames; ++i) {
    float value =
        static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * frequency * i / kSampleRate));
    for (int c = 0; c < channels; ++c) audio.samples.push_back(value);
  }
  return audio;
}

TEST(Loudness, MeasuresAsBroadcastersDo) {
  // A full-scale sine of 997 Hz in one channel reads -3.01 LUFS; in both channels 3 dB more.
  EXPECT_NEAR(Loudness(Sine(997, 1.0, 5)), -3.01, 0.05);
  EXPECT_NEAR(Loudness(Sine(997, 1.0, 5, 2)), 0.0, 0.05);
  EXPECT_NEAR(Loudness(Sine(997, 0.1, 5)), -23.01, 0.05);
  // Silence after the sound is gated out instead of dragging the figure down.
  Audio gap = Sine(997, 0.1, 5);
  // Five seconds of tone are followed by ten of silence. A plain mean over all fifteen would
  // spread the power over three times the length and read about 4.8 dB lower, well outside the
  // margin.
  gap.samples.resize(gap.samples.size() * 3, 0.0f);
  EXPECT_NEAR(Loudness(gap), -23.01, 0.2);
  EXPECT_TRUE(std::isinf(Loudness(Audio{1, std::vector<float>(1000, 0.0f)})));
}

TEST(Loudness, NormaliseReachesTheTargetWithoutClipping) {
  Audio tone = Sine(440, 0.01, 3);
  Normalise(tone);
  EXPECT_NEAR(Loudness(tone), kTargetLoudness, 0.05);
  // A short sharp click would pass full scale at the target; the limiter holds its peak down.
  Audio click{1, std::vector<float>(static_cast<std::size_t>(0.3 * kSampleRate), 0.0f)};
  // The click falls to 1/e every 300 samples and is about a thousandth of its start by sample
  // 2000. The sign pattern, three up and four down, keeps it sharp.
  for (std::size_t i = 0; i < 2000; ++i)
    click.samples[i] = static_cast<float>(std::exp(-static_cast<double>(i) / 300.0) * ((i % 7) < 3 ? 1 : -1));
  Normalise(click);
  EXPECT_LE(PeakDecibels(click), kPeakCeiling + 1e-6);
  EXPECT_NEAR(Loudness(click), kTargetLoudness, 1.0);
}

TEST(Loop, ClosingALoopHidesTheSeam) {
  // A tone whose period does not divide the loop jumps where a plain cut joins end to start.
  const std::size_t loop = kSampleRate;
  // One second holds 443.3 cycles, so the cut ends about 0.3 of a cycle in, near 0.48, and joins a
  // start at 0.
  Audio cut = Sine(443.3, 0.5, 1.0);
  EXPECT_GT(MeasureSeam(cut).jump, 3);
  // Half a second more than the loop goes in and exactly `loop` frames come out; the surplus gives
  // CloseLoop sound from beyond the end to work with.
  Audio closed = Sine(443.3, 0.5, 1.5);
  CloseLoop(closed, loop, kSampleRate / 4);
  EXPECT_EQ(closed.Frames(), loop);
  EXPECT_LE(MeasureSeam(closed).jump, 1.0);
  // A loop that ends loud and starts quiet is caught by its level.
  Audio swell = Sine(443.3, 0.5, 1.0);
  // The cast makes this a float division; in whole numbers i / loop would be 0 for every sample
  // and leave silence.
  for (std::size_t i = 0; i < loop; ++i) swell.samples[i] *= static_cast<float>(i) / loop;
  EXPECT_GT(MeasureSeam(swell).level, 1.0);
}

TEST(Recipe, SameSeedSameSoundAndLoopsJoin) {
  const char* text =
      "length 6\nloop\nstereo\nseed 4\n"
      "noise color pink lowpass 2000 sustain swell 6 swellrate 0.5 level -10\n"
      "chirp freq 3000..5000 syllables 3..6 every 0.5..1.5 pan -1..1\n";
  Audio one = Synthesise(ParseRecipe(text));
  Audio two = Synthesise(ParseRecipe(text));
  // The samples must match exactly, not nearly: the seed alone settles every random choice in the
  // noise and the chirps.
  EXPECT_EQ(one.samples, two.samples);
  EXPECT_EQ(one.channels, 2);
  EXPECT_EQ(one.Frames(), static_cast<std::size_t>(6 * kSampleRate));
  Seam seam = MeasureSeam(one);
  EXPECT_LE(seam.jump, 1.0);
  EXPECT_LE(seam.level, 1.0);
  // A one-shot without a length lasts until its sound has died away.
  Audio pop = Synthesise(ParseRecipe("tone freq 600 attack 0.002 decay 0.05\n"));
  // The attack plus 6.9 decay times comes to 0.347 s; e^-6.9 is about a thousandth, or 60 dB down.
  EXPECT_NEAR(pop.Seconds(), 0.002 + 6.9 * 0.05, 0.01);
}

TEST(Recipe, MistakesNameTheirLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c :
       {Case{"tone freq 440\nnoise colour pink\n", "line 2: a noise layer has no setting 'colour'"},
        Case{"tone freq 5..2\n", "line 1: the range '5..2' runs backwards"},
        Case{"drum freq 5\n", "line 1: 'drum' is no layer"},
        Case{"noise color grey\n", "line 1: 'grey' is no color"},
        Case{"loop\ntone freq 440\n", "a loop needs a length"},
        Case{"tone freq 440 every 1\n", "repeated sounds need a length"}}) {
    try {
      // Both calls stand inside the try, so a mistake may be caught in parsing or only in
      // synthesis. The last two messages concern the recipe as a whole and are matched without a
      // line number.
      Synthesise(ParseRecipe(c.text));
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const RecipeError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(OggFile, SameClipSameBytesAndReadsBack) {
  auto folder =
      std::filesystem::temp_directory_path() / ("knoll-composer-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  Audio tone = Sine(440, 0.3, 1.0, 2);
  auto bytesOf = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators take the raw bytes, where formatted reading would skip those that
    // look like white space.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
  };
  // Every Ogg page carries the stream's serial number, so equal files need the same serial as well
  // as the same sound.
  WriteOgg(tone, (folder / "a.ogg").string(), 77);
  WriteOgg(tone, (folder / "b.ogg").string(), 77);
  EXPECT_EQ(bytesOf(folder / "a.ogg"), bytesOf(folder / "b.ogg"));
  Audio back = ReadSound((folder / "a.ogg").string());
  EXPECT_EQ(back.channels, 2);
  EXPECT_EQ(back.Frames(), tone.Frames());
  // The samples are not compared one by one; channels, length and loudness are what must survive
  // the round trip.
  EXPECT_NEAR(Loudness(back), Loudness(tone), 0.2);

  std::vector<unsigned char> damaged = bytesOf(folder / "a.ogg");
  // Ten bytes short, the last page is incomplete, and SetOggSerial must refuse the data.
  damaged.resize(damaged.size() - 10);
  EXPECT_FALSE(SetOggSerial(damaged, 1));
  std::vector<unsigned char> junk = {'n', 'o', 't', ' ', 'o', 'g', 'g'};
  EXPECT_FALSE(SetOggSerial(junk, 1));
  EXPECT_THROW(ReadSound((folder / "missing.ogg").string()), FileError);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace knoll::composer
