/*
 * Turns a sound source into a clip of the common loudness, writes it as Ogg Vorbis, and checks
 * clips baked earlier against their sources. The file ending decides the path: a score is parsed
 * and performed with the sound font, a recipe is parsed and synthesised, and both are then
 * normalised. Baking stops at the first error by throwing. The check makes no sound itself: it
 * decodes the baked files, measures them and gathers faults over all the sources, and the limits
 * below serve it alone.
 */
#include "Bake.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "Loop.h"
#include "Loudness.h"
#include "OggFile.h"
#include "Orchestra.h"
#include "Recipe.h"
#include "Score.h"
#include "Synthesis.h"

namespace knoll::composer {
namespace {

namespace fs = std::filesystem;

constexpr double kLoudnessTolerance = 1.0;  // LU either side of the target, after encoding
constexpr double kClippedPeak = -0.1;       // dBFS that a decoded clip must stay under
constexpr double kShortestPiece = 60.0;     // seconds of every piece of background music
constexpr double kSeamTolerance = 1.0;      // a seam may step no further than the clip does inside

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw FileError("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The stream serial of a clip, taken from its file name so that it never changes.
std::uint32_t SerialOf(const std::string& path) {
  // This is the 32-bit FNV-1a hash, whose product wraps round in unsigned arithmetic. Only the
  // file name goes in, so moving a clip to another folder keeps its serial, and clips of the same
  // name share one.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : fs::path(path).filename().string()) hash = (hash ^ c) * 16777619u;
  return hash;
}

// The ending is compared exactly, so a file ending in ".SCORE" is not taken for a score.
bool IsScore(const fs::path& path) {
  return path.extension() == ".score";
}
bool IsRecipe(const fs::path& path) {
  return path.extension() == ".sound";
}

}  // namespace

// The sound font is used for scores alone; a recipe makes its sound without it.
Audio MakeClip(const std::string& sourcePath, const std::string& soundFont) {
  fs::path source(sourcePath);
  std::string text = ReadText(sourcePath);
  Audio audio;
  try {
    if (IsScore(source)) {
      audio = Perform(ParseScore(text), soundFont);
    } else if (IsRecipe(source)) {
      audio = Synthesise(ParseRecipe(text));
    } else {
      throw FileError(sourcePath + " is neither a score (.score) nor a sound recipe (.sound)");
    }
  } catch (const ScoreError& error) {
    // The parser is given only the text, so the path is added here to tell which source is at
    // fault.
    throw ScoreError(sourcePath + ": " + error.what());
  } catch (const RecipeError& error) {
    throw RecipeError(sourcePath + ": " + error.what());
  }
  // This comes before Normalise because a clip without frames has no loudness to bring to the
  // target.
  if (audio.Frames() == 0) throw FileError(sourcePath + " makes no sound");
  Normalise(audio);
  return audio;
}

void BakeClip(const std::string& sourcePath, const std::string& outputPath, const std::string& soundFont) {
  WriteOgg(MakeClip(sourcePath, soundFont), outputPath, SerialOf(outputPath));
}

std::vector<std::string> CheckClips(const std::string& sourceDir, const std::string& assetDir,
                                    const std::function<void(const std::string&)>& figures) {
  std::vector<std::string> faults;
  std::vector<fs::path> sources;
  // Without the folder there is nothing to go through, so this one fault is the whole answer.
  if (!fs::is_directory(sourceDir)) return {sourceDir + " is not a folder of sound sources"};
  for (const auto& entry : fs::recursive_directory_iterator(sourceDir)) {
    if (entry.is_regular_file() && (IsScore(entry.path()) || IsRecipe(entry.path())))
      sources.push_back(entry.path());
  }
  // A directory is walked in no fixed order. Sorting keeps the faults and figures in the same
  // order from run to run.
  std::sort(sources.begin(), sources.end());
  // An empty folder counts as a fault, or a check pointed at the wrong place would report that all
  // is well.
  if (sources.empty()) faults.push_back(sourceDir + " holds no scores or sound recipes");
  for (const fs::path& source : sources) {
    fs::path relative = fs::relative(source, sourceDir);
    // A source at "Music/hill.score" gets the name "Music/hill" and the clip "Music/hill.ogg"
    // under the asset folder. This changes relative itself, but its first folder stays as it was
    // for the test of length below.
    std::string name = relative.replace_extension().generic_string();
    fs::path clip = fs::path(assetDir) / (name + ".ogg");
    auto fault = [&](const std::string& what) { faults.push_back(name + ": " + what); };
    Audio audio;
    try {
      audio = ReadSound(clip.string());
    } catch (const FileError& error) {
      fault(error.what());
      // A clip that cannot be read has nothing to measure, so figures gets no line for it.
      continue;
    }
    double loudness = Loudness(audio);
    double peak = PeakDecibels(audio);
    std::ostringstream measured;
    measured << std::fixed << std::setprecision(1) << name << ": " << audio.Seconds() << " s, " << loudness
             << " LUFS, peak " << peak << " dBFS";
    if (peak > kClippedPeak) {
      std::ostringstream message;
      message << "its peak of " << peak << " dBFS clips";
      fault(message.str());
    }
    // Written as a negated comparison so that a loudness that is not a number is a fault too; a
    // plain "greater than" would let it pass.
    if (!(std::abs(loudness - kTargetLoudness) <= kLoudnessTolerance)) {
      std::ostringstream message;
      message << "its loudness of " << loudness << " LUFS is off the target of " << kTargetLoudness;
      fault(message.str());
    }
    // Only scores whose topmost folder is "Music" must last a minute. Other scores and all recipes
    // may be shorter.
    if (IsScore(source) && relative.begin()->string() == "Music" && audio.Seconds() < kShortestPiece) {
      fault("a piece of music lasts a minute or more, this one " + std::to_string(audio.Seconds()) + " s");
    }
    // Whether a clip should loop is stated in its recipe and not in the decoded sound, so the
    // recipe is read again.
    if (IsRecipe(source) && ParseRecipe(ReadText(source.string())).loop) {
      Seam seam = MeasureSeam(audio);
      measured << std::setprecision(2) << ", loop seam " << seam.jump << " of the largest step, "
               << seam.level << " of the largest change of level";
      // Both values are ratios to the largest change inside the clip: a jump of 1.2 is a step a
      // fifth larger than any within it, and a fault.
      if (seam.jump > kSeamTolerance || seam.level > kSeamTolerance) {
        std::ostringstream message;
        message << "its loop does not join: a step of " << seam.jump << " and a level change of "
                << seam.level << " times the largest inside";
        fault(message.str());
      }
    }
    // Reached by faulty clips as well, so their figures can be read beside the faults.
    figures(measured.str());
  }
  return faults;
}

}  // namespace knoll::composer
