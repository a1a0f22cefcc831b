/*
 * Plays generated sine tones through the audio device layer and measures the rendered mix, so
 * playback is judged by peak level and frequency. Tests that listen use the loopback fixture: they
 * write a WAV file, load it into a voice or stream it as music, then render a stretch of mix and
 * pass it to the measuring helpers. Each stretch rendered also moves playback on, so the lengths
 * listened to add up over a test. The remaining tests open their own Audio to cover the silent
 * output and unreadable files.
 */
#include "platform/device/Audio.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "platform/device/MusicStream.h"
#include "platform/device/Voice.h"

namespace knoll::platform {
namespace {

// Tones are written and the mix is measured at this one rate, so sample counts turn into seconds
// the same way on both sides.
constexpr int kRate = Audio::kLoopbackRate;

/// Writes a mono WAV of a sine at `frequency` and half of full scale.
std::string WriteTone(const std::string& name, double frequency, double seconds) {
  const std::string path = (std::filesystem::path(testing::TempDir()) / name).string();
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * frequency * i / kRate));
  }
  // With one channel a frame is a single sample, so the size of the vector is also the frame
  // count.
  sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(file);
  return path;
}

/// The left channel of a stereo mix.
std::vector<float> Left(const std::vector<float>& mix) {
  std::vector<float> left;
  // Left and right samples alternate in the mix, so {a, b, c, d} gives {a, c}.
  for (std::size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
  return left;
}

/// What the mix holds after the first tenth of a second, in which the mixer glides to a changed gain.
std::vector<float> Settled(std::vector<float> samples) {
  // The minimum keeps the erase inside a short input, which comes out empty; 0.3 seconds of mix
  // leaves 0.2.
  samples.erase(samples.begin(), samples.begin() + std::min<std::size_t>(samples.size(), kRate / 10));
  return samples;
}

// The largest distance from zero in either direction, or 0 for an empty input.
float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (const float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

/// The frequency that the upward zero crossings give.
double Frequency(const std::vector<float>& samples) {
  int crossings = 0;
  // A sine passes from below zero to zero or above once per cycle, so this adds one for each full
  // cycle.
  for (std::size_t i = 1; i < samples.size(); ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
  return crossings * static_cast<double>(kRate) / samples.size();
}

class LoopbackAudio : public testing::Test {
 protected:
  std::vector<float> Hear(double seconds) { return Left(audio.Render(static_cast<int>(seconds * kRate))); }

  Audio audio{AudioOutput::Loopback};
};

TEST_F(LoopbackAudio, AVoiceIsHeardAtItsGainAndPitch) {
  const auto clip = audio.LoadClip(WriteTone("tone441.wav", 441, 1));
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->Seconds(), 1, 1e-3);

  Voice voice(audio);
  voice.SetClip(clip);
  voice.Play();
  EXPECT_TRUE(voice.IsPlaying());
  const std::vector<float> full = Settled(Hear(0.3));
  EXPECT_GT(Peak(full), 0.2f);
  // The 0.2 seconds measured hold about 88 cycles, and one crossing more or less moves the result
  // by 5 Hz, so the tolerance allows for two.
  EXPECT_NEAR(Frequency(full), 441, 10);

  voice.SetGain(0.5f);
  voice.SetPitch(2);
  voice.Play();
  const std::vector<float> half = Settled(Hear(0.3));
  // Dividing by the earlier peak leaves out whatever level the mixer gives a mono clip, so only
  // the change of gain counts.
  EXPECT_NEAR(Peak(half) / Peak(full), 0.5, 0.03);
  EXPECT_NEAR(Frequency(half), 882, 15);

  // At twice the speed the one-second clip is over after half a second.
  Hear(0.3);
  // The two listens since the last Play come to 0.6 seconds, which at pitch 2 covers 1.2 seconds
  // of clip.
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_LT(Peak(Hear(0.1)), 1e-4f);
}

TEST_F(LoopbackAudio, MutingSilencesAVoiceThatGoesOnPlaying) {
  Voice voice(audio);
  voice.SetClip(audio.LoadClip(WriteTone("tone-mute.wav", 441, 1)));
  voice.SetGain(0.8f);
  voice.SetMuted(true);
  // The clip lasts one second and 1.2 seconds are rendered before IsPlaying is asked, so without
  // looping it would have ended by then.
  voice.SetLoop(true);
  voice.Play();
  EXPECT_LT(Peak(Hear(0.2)), 1e-4f);
  Hear(1);
  EXPECT_TRUE(voice.IsPlaying());
  voice.SetMuted(false);
  // Muting leaves the stored gain alone, so the voice comes back at the level it had.
  EXPECT_FLOAT_EQ(voice.Gain(), 0.8f);
  EXPECT_GT(Peak(Hear(0.1)), 0.2f);
  voice.SetGain(7);  // a fade that overshoots is held at full gain
  EXPECT_FLOAT_EQ(voice.Gain(), 1);
}

TEST_F(LoopbackAudio, ABusyVoiceTakesANewClipAndPlaysIt) {
  Voice voice(audio);
  voice.SetClip(audio.LoadClip(WriteTone("tone-low.wav", 441, 2)));
  voice.Play();
  // Only a tenth of the two-second clip has been heard, so the voice is still busy when it gets
  // the next one.
  Hear(0.1);
  voice.SetClip(audio.LoadClip(WriteTone("tone-high.wav", 1323, 2)));
  voice.Play();
  // The new tone is three times as high as the old, so a remainder of the first clip would fall
  // far outside the tolerance.
  EXPECT_NEAR(Frequency(Hear(0.2)), 1323, 20);
}

TEST_F(LoopbackAudio, StreamedMusicPlaysWithoutAGapAtOneFrameASecond) {
  MusicStream music(audio);
  ASSERT_TRUE(music.Play(WriteTone("music.wav", 441, 3.5), false));
  EXPECT_NEAR(music.Seconds(), 3.5, 1e-3);
  // Three frames a second apart, each a second of mix: every hundredth of a second holds the tone.
  for (int frame = 0; frame < 3; ++frame) {
    // Nothing refills the stream while Hear renders, so each Pump has to leave at least a full
    // second of music queued.
    music.Pump();
    const std::vector<float> second = Hear(1);
    // A hundredth of a second holds more than four cycles of 441 Hz, so a slice with sound in it
    // always reaches the peak of the tone.
    for (std::size_t start = 0; start + kRate / 100 <= second.size(); start += kRate / 100) {
      const std::vector<float> slice(second.begin() + start, second.begin() + start + kRate / 100);
      ASSERT_GT(Peak(slice), 0.2f) << "silent at " << frame << " s + " << start << " frames";
    }
  }
  // Three of the 3.5 seconds have been heard, so the stream must still report that it is playing.
  music.Pump();
  EXPECT_TRUE(music.IsPlaying());
  Hear(1);
  music.Pump();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_LT(Peak(Hear(0.1)), 1e-4f);
}

TEST_F(LoopbackAudio, LoopedMusicGoesOnAndStopsWhenAsked) {
  MusicStream music(audio);
  ASSERT_TRUE(music.Play(WriteTone("music-loop.wav", 441, 0.7), true));
  // Thirty steps of 0.1 seconds make three seconds, which takes the 0.7-second file round more
  // than four times.
  for (int frame = 0; frame < 30; ++frame) {
    music.Pump();
    Hear(0.1);
  }
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_GT(Peak(Hear(0.1)), 0.2f);
  const float full = Peak(Settled(Hear(0.2)));
  music.SetGain(0.5f);
  EXPECT_NEAR(Peak(Settled(Hear(0.2))) / full, 0.5, 0.03);
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_LT(Peak(Hear(0.1)), 1e-4f);
}

// Files are still decoded on the silent output, so lengths are right and music is accepted, but a
// voice told to play does not report that it is playing.
TEST(Audio, WithoutASoundCardEverythingWorksInSilence) {
  Audio audio(AudioOutput::Silent);
  EXPECT_TRUE(audio.Silent());
  const auto clip = audio.LoadClip(WriteTone("silent.wav", 441, 0.5));
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->Seconds(), 0.5, 1e-3);
  Voice voice(audio);
  voice.SetClip(clip);
  voice.SetGain(0.3f);
  voice.Play();
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_FLOAT_EQ(voice.Gain(), 0.3f);
  MusicStream music(audio);
  EXPECT_TRUE(music.Play(WriteTone("silent-music.wav", 441, 2), false));
  EXPECT_NEAR(music.Seconds(), 2, 1e-3);
  music.Pump();
}

TEST(Audio, AFileThatIsNoSoundIsLoggedAndGivesNothing) {
  const std::string path = (std::filesystem::path(testing::TempDir()) / "not-a-sound.ogg").string();
  // The text starts with the four-byte marker of an Ogg page, so a look at the first bytes alone
  // would take it for sound.
  std::ofstream(path) << "OggS but not really";
  for (const AudioOutput output : {AudioOutput::Loopback, AudioOutput::Silent}) {
    Audio audio(output);
    MusicStream music(audio);
    // The capture starts after Audio and MusicStream are built, so what it holds comes from the
    // three failing calls.
    testing::internal::CaptureStderr();
    EXPECT_EQ(audio.LoadClip(path), nullptr);
    EXPECT_EQ(audio.LoadClip(path + ".missing"), nullptr);
    EXPECT_FALSE(music.Play(path, true));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not-a-sound.ogg"), std::string::npos);
    EXPECT_FALSE(music.IsPlaying());
  }
}

}  // namespace
}  // namespace knoll::platform
