#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Audio.h"

namespace knoll::composer {

/// Makes the clip of one source (a score ending in ".score" or a recipe ending in ".sound"),
/// brought to the common loudness.
Audio MakeClip(const std::string& sourcePath, const std::string& soundFont);

/// Makes the clip and writes it as Ogg Vorbis at `outputPath`.
void BakeClip(const std::string& sourcePath, const std::string& outputPath, const std::string& soundFont);

/// Reads every baked clip of the sources under `sourceDir` back from `assetDir` and lists what is
/// wrong: a missing or unreadable clip, a clipped peak, a loudness off the target, a piece of music
/// shorter than a minute, or a loop whose end does not join its start. Empty when all is well.
/// `figures` is told what was measured of each clip, one line each.
std::vector<std::string> CheckClips(const std::string& sourceDir, const std::string& assetDir,
                                    const std::function<void(const std::string&)>& figures);

}  // namespace knoll::composer
