/*
 * Plays generated tones through a loopback device and judges the engine by the samples that come
 * back. The fixture writes the sound files, hands device and folder to the world, then alternates
 * a world frame with the rendering of the same stretch of sound. Peaks tell whether and how loudly
 * something plays, while powers tell two sounds in one mix apart. The last two tests cover a
 * silent device and a world with no device at all.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "platform/device/Audio.h"

namespace knoll::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 8000;

/// Writes a mono tone of 16-bit samples, its pitch set by the step of its phase per sample, as a sound file
/// that the loader reads whatever its name.
void WriteTone(const fs::path& file, double seconds, float amplitude, double step) {
  // The folders for sounds and music do not exist until the first file is written into them.
  fs::create_directories(file.parent_path());
  const auto frames = static_cast<std::uint32_t>(seconds * kRate);
  std::ofstream out(file, std::ios::binary);
  // The bytes go out in the machine's own order, and the format wants the lowest byte first, so
  // this relies on a little-endian machine.
  auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // This size counts what follows it: 36 bytes of headers and two bytes a sample. Half a second at
  // 8000 samples a second is 4000 frames, so 8036 here and 8000 in the data chunk below.
  put32(36 + frames * 2);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);  // plain samples
  put16(1);  // one channel
  put32(kRate);
  // Bytes a second, then bytes a frame and bits a sample. The three must agree with the single
  // 16-bit channel declared above.
  put32(kRate * 2);
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(frames * 2);
  for (std::uint32_t i = 0; i < frames; ++i)
    put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(amplitude * 32767 * std::sin(i * step))));
}

/// A folder of sounds for one test, gone afterwards.
class AssetFolder {
 public:
  // The process id keeps test programs that run at the same time apart. Within one process the
  // path is the same each time, so two of these folders must not be alive together.
  AssetFolder() : path_(fs::temp_directory_path() / ("knoll-sounds-" + std::to_string(::getpid()))) {
    // Tones of different pitches, so that their powers add up in a mix.
    WriteTone(path_ / "Sounds/tick.ogg", 0.5, 0.5f, 0.3);
    WriteTone(path_ / "Sounds/bell.ogg", 0.25, 0.5f, 0.71);
    // Two seconds past the limit for decoding whole, so that this clip has to be streamed.
    WriteTone(path_ / "Music/spring1.ogg", AudioSystem::kLongestDecodedSeconds + 2, 0.5f, 0.13);
    // This file exists but holds no sound, which is a different failure from a file that is not
    // there.
    std::ofstream(path_ / "Sounds/broken.ogg") << "not a sound";
  }
  // Takes the whole folder with it, so files must not be needed after this object ends.
  ~AssetFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

float Peak(const std::vector<float>& mix) {
  float peak = 0;
  for (const float sample : mix) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The mean of the squared samples.
float Power(const std::vector<float>& mix) {
  // Summed in double, as a mix has many small terms. The mix must hold at least one sample, since
  // the sum is divided by its size.
  double sum = 0;
  for (const float sample : mix) sum += sample * sample;
  return static_cast<float>(sum / static_cast<double>(mix.size()));
}

/// Gives the world its sound device and assets, as a launch does.
AudioSystem& Install(World& world, platform::Audio& audio, const fs::path& assets) {
  // Only the address of the device is kept, so the device must live for as long as the world uses
  // it.
  world.Statics<Services>().audio = &audio;
  world.Statics<Services>().assetDir = assets;
  return AudioSystem::Of(world);
}

class Sound : public ::testing::Test {
 protected:
  std::vector<float> Mix(double seconds) {
    std::vector<float> all;
    // The small margin keeps the rounding of the repeated additions from adding a frame: 0.3
    // seconds is six frames of 0.05, whether the sum lands just under or just over 0.3.
    for (double done = 0; done < seconds - 1e-9; done += kFrame) {
      world.Frame(kFrame);
      const std::vector<float> part = audio.Render(static_cast<int>(kFrame * platform::Audio::kLoopbackRate));
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  }
  /// Mixes this many seconds, a frame of the world at a time, so that streams are topped up.
  float PeakOver(double seconds) { return Peak(Mix(seconds)); }
  AudioSource& MakeSource(const std::string& clip) {
    AudioSource& source = world.Create("source").Add<AudioSource>();
    source.SetClip(clip);
    return source;
  }

  static constexpr double kFrame = 0.05;
  // The order of these members matters. They are destroyed from the last to the first, so the
  // world goes before the device it points to, and the sound files are deleted last.
  AssetFolder assets;
  platform::Audio audio{platform::AudioOutput::Loopback};
  World world;
  AudioSystem& sound = Install(world, audio, assets.Path());
};

TEST_F(Sound, ClipsAreSharedByPathShortOnesDecodedLongOnesStreamedMissingOnesToldOf) {
  std::vector<std::string> missing;
  sound.onMissing = [&](const std::string& path) { missing.push_back(path); };
  const auto tick = sound.Clip("Sounds/tick", 0);
  ASSERT_TRUE(tick);
  // Compares the pointers, so this asks for the very same clip and not for an equal one loaded
  // twice.
  EXPECT_EQ(sound.Clip("Sounds/tick", 0), tick);
  EXPECT_FALSE(tick->IsStreamed());
  EXPECT_NEAR(tick->Seconds(), 0.5, 1e-3);
  const auto music = sound.Clip("Music/spring1", 0);
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->IsStreamed());
  EXPECT_NEAR(music->Seconds(), AudioSystem::kLongestDecodedSeconds + 2, 1e-3);
  EXPECT_EQ(sound.Clip("Music/autume1", 0), nullptr);
  EXPECT_EQ(sound.Clip("Sounds/broken", 0), nullptr);
  // The missing file and the undecodable one are each reported once, by the path that was asked
  // for, without the file's ending.
  EXPECT_THAT(missing, ::testing::ElementsAre("Music/autume1", "Sounds/broken"));
}

TEST_F(Sound, ClipsGoWithTheSceneThatLoadedThemUnlessSomethingStillHoldsThem) {
  world.RegisterScene("hill", [](World&) {});
  const int scene = world.SceneId();
  AudioSource& kept = MakeSource("Sounds/tick");
  world.KeepAcrossLoads(kept.object());
  // A weak pointer watches the clip without holding it. A shared one would keep the clip alive and
  // spoil the check below.
  std::weak_ptr<const AudioClip> bell = sound.Clip("Sounds/bell", scene);
  EXPECT_EQ(sound.LoadedCount(), 2u);
  world.LoadScene("hill");
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_TRUE(bell.expired());
  EXPECT_EQ(sound.LoadedCount(), 1u);  // the kept source's clip
  // The same pointer again shows that the clip was found among those still loaded and was not read
  // anew.
  EXPECT_EQ(sound.Clip("Sounds/tick", world.SceneId()), kept.Clip());
}

TEST_F(Sound, ASourcePlaysItsClipAtItsVolumeUntilItEnds) {
  AudioSource& source = MakeSource("Sounds/tick");
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  // The peak at full volume is measured, not assumed, and serves as the yardstick for the cases
  // below.
  const float full = PeakOver(0.3);
  EXPECT_GT(full, 0.1f);
  // Brings the total to 0.6 seconds, past the half second that the clip lasts.
  PeakOver(0.3);
  EXPECT_FALSE(source.IsPlaying());

  struct Case {
    float volume;
    bool muted;
    float share;  // of the full peak
  };
  // A volume of 2 is expected to sound no louder than 1. The allowance is a twentieth of the full
  // peak, so the muted case has to be nearly silent.
  for (const Case c : {Case{0.5f, false, 0.5f}, Case{2, false, 1}, Case{1, true, 0}}) {
    source.SetVolume(c.volume);
    source.SetMuted(c.muted);
    source.Play();
    EXPECT_NEAR(PeakOver(0.3), c.share * full, 0.05f * full) << c.volume << (c.muted ? " muted" : "");
    EXPECT_TRUE(source.IsPlaying());  // a muted source goes on playing unheard
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
  }
}

TEST_F(Sound, PitchLoopAndHidingChangeHowLongItPlays) {
  AudioSource& source = MakeSource("Sounds/tick");
  source.SetPitch(2);
  source.Play();
  PeakOver(0.3);
  EXPECT_FALSE(source.IsPlaying());  // twice as fast: over in a quarter of a second

  source.SetPitch(1);
  source.SetLoop(true);
  source.Play();
  // More than twice the length of the clip, so without the loop it would have ended.
  PeakOver(1.2);
  EXPECT_TRUE(source.IsPlaying());
  source.object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FLOAT_EQ(PeakOver(0.1), 0);
  source.Play();  // a hidden source stays still
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, OneShotsPlayOverTheClipAndLeaveItPlaying) {
  AudioSource& source = MakeSource("Sounds/bell");
  source.Play();
  // The bell lasts 0.25 seconds, so this stretch of 0.2 lies wholly inside it and no silence
  // lowers the mean.
  const float bell = Power(Mix(0.2));
  source.Stop();
  source.SetClip("Music/spring1");
  source.SetLoop(true);
  source.Play();
  const float music = Power(Mix(0.2));
  ASSERT_GT(bell, 0.01f);
  ASSERT_GT(music, 0.01f);
  source.PlayOneShot(sound.Clip("Sounds/bell", world.SceneId()));
  // The product of two sines of different pitch averages out to almost nothing, which leaves the
  // sum of the two powers. Peaks would not add up so neatly, as they depend on how the waves
  // happen to meet.
  EXPECT_NEAR(Power(Mix(0.2)), music + bell, 0.1f * (music + bell));
  // Lets the bell run out: 0.2 of its 0.25 seconds have been heard, and the next measure must hold
  // the music alone.
  Mix(0.1);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(Power(Mix(0.2)), music, 0.1f * music);
}

TEST_F(Sound, ALongClipStreamsWholeAndEnds) {
  AudioSource& source = MakeSource("Music/spring1");
  ASSERT_TRUE(source.Clip()->IsStreamed());
  source.Play();
  // Every stretch of the piece is heard, past what one decoding holds.
  for (int second = 0; second < 11; ++second) EXPECT_GT(PeakOver(1), 0.1f) << "second " << second;
  // The loop above takes 11 seconds and this makes it 12.5. The clip must therefore last more than
  // 10 seconds, to be heard in the eleventh, and less than 12.5. Changing the decoding limit means
  // changing these counts too.
  PeakOver(1.5);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(SilentSound, ASilentDeviceKnowsItsClipsAndPlaysNothing) {
  AssetFolder assets;
  platform::Audio silent(platform::AudioOutput::Silent);
  World world;
  Install(world, silent, assets.Path());
  AudioSource& source = world.Create("source").Add<AudioSource>();
  source.SetClip("Music/spring1");
  ASSERT_TRUE(source.Clip());
  EXPECT_NEAR(source.Clip()->Seconds(), AudioSystem::kLongestDecodedSeconds + 2, 1e-3);
  source.Play();
  // A single shot has to be accepted on a silent device just as playing the source's own clip is.
  source.PlayOneShot(LoadClip(world, "Sounds/tick", world.SceneId()));
  world.Frame(0.1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(SilentSound, AWorldWithoutADeviceOrAssetsHasNoClipsAndItsSourcesStayStill) {
  World world;
  // The services were not filled in for this world, so the source has to manage with neither a
  // device nor a folder.
  AudioSource& source = world.Create("source").Add<AudioSource>();
  source.SetClip("Sounds/tick");
  EXPECT_EQ(source.Clip(), nullptr);
  source.SetVolume(0.3f);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  // Settings are kept even when there is nothing to play them on.
  EXPECT_FLOAT_EQ(source.Volume(), 0.3f);
}

}  // namespace
}  // namespace knoll::test
