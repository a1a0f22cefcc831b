/*
 * Bakes small clips into a scratch folder and reads what CheckClips says of them: missing, too
 * loud, too short or in order. The fixture lays out only the sources; the assets side fills up as
 * a test calls WriteOgg or BakeClip, so the order of bakes and checks decides which faults come
 * back. Sources that cannot be made must throw from MakeClip.
 */
#include "Bake.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "OggFile.h"
#include "Recipe.h"
#include "Score.h"
#include "Synthesis.h"

namespace knoll::composer {
namespace {

namespace fs = std::filesystem;

class BakeTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs apart; tests within one process share the path, which is
    // why TearDown removes it.
    root_ = fs::temp_directory_path() / ("knoll-bake-test-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "sources" / "Music");
    Write("Music/stream.sound", kLoop);
    Write("tick.sound", "tone freq 1200 attack 0.001 decay 0.01\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  // The temporary stream closes at the end of the statement, so the text is written out before a
  // check or bake reads it.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root_ / "sources" / name) << text;
  }
  std::string Source(const std::string& name) const { return (root_ / "sources" / name).string(); }
  std::string Clip(const std::string& name) const { return (root_ / "assets" / name).string(); }
  std::vector<std::string> Check() const {
    return CheckClips((root_ / "sources").string(), (root_ / "assets").string(), [](const std::string&) {});
  }

  static constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General.sf3";
  static constexpr const char* kLoop =
      "length 4\nloop\nseed 2\nnoise color pink lowpass 3000 sustain swell 6 swellrate 0.5\n";
  fs::path root_;
};

TEST_F(BakeTest, CheckFindsMissingAndClippedClipsAndPassesABake) {
  // Nothing baked yet: both clips are missing.
  auto faults = Check();
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_NE(faults[0].find("Music/stream: cannot read"), std::string::npos) << faults[0];

  // A clip written far too loud, as the synthesiser left it before the loudness was set.
  Audio loud = Synthesise(ParseRecipe(kLoop));
  for (float& sample : loud.samples) sample *= 4;
  WriteOgg(loud, Clip("Music/stream.ogg"), 1);
  BakeClip(Source("tick.sound"), Clip("tick.ogg"), "");
  faults = Check();
  // Both faults belong to the stream: the empty result below follows a new bake of that clip
  // alone.
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_NE(faults[0].find("clips"), std::string::npos) << faults[0];
  EXPECT_NE(faults[1].find("off the target"), std::string::npos) << faults[1];

  BakeClip(Source("Music/stream.sound"), Clip("Music/stream.ogg"), "");
  EXPECT_EQ(Check(), std::vector<std::string>{});
}

TEST_F(BakeTest, AShortPieceOfMusicIsFoundAndABadSourceIsRefused) {
  // One bar of four beats at 120 a minute lasts 2 s, far below a minute.
  Write("Music/tune.score", "tempo 120\nmeter 4/4\nvoice a program 0\npart A\na | c4:4 |\n");
  BakeClip(Source("tick.sound"), Clip("tick.ogg"), "");
  BakeClip(Source("Music/stream.sound"), Clip("Music/stream.ogg"), "");
  BakeClip(Source("Music/tune.score"), Clip("Music/tune.ogg"), kSoundFont);
  auto faults = Check();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("Music/tune: a piece of music lasts a minute or more"), std::string::npos)
      << faults[0];

  // The bar fills three of its four beats and stands on the fifth line of the text, which the
  // error must name.
  Write("Music/bad.score", "tempo 120\nmeter 4/4\nvoice a program 0\npart A\na | c4:3 |\n");
  try {
    MakeClip(Source("Music/bad.score"), kSoundFont);
    ADD_FAILURE() << "a bar short of the meter was played";
  } catch (const ScoreError& error) {
    EXPECT_NE(std::string(error.what()).find("bad.score: line 5"), std::string::npos) << error.what();
  }
  Write("odd.txt", "");
  EXPECT_THROW(MakeClip(Source("odd.txt"), ""), FileError);
  EXPECT_THROW(MakeClip(Source("none.sound"), ""), FileError);
}

}  // namespace
}  // namespace knoll::composer
