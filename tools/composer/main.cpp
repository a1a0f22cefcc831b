// knoll-composer: makes the game's music and sounds from the scores and recipes in the assets folder.
//
//   knoll-composer [--soundfont FILE] SOURCE OUTPUT.ogg   make one clip
//   knoll-composer --check SOURCE_DIR ASSET_DIR           check every baked clip

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "Bake.h"

namespace {

constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf3/MuseScore_General.sf3";

int Usage() {
  std::fprintf(stderr,
               "usage: knoll-composer [--soundfont FILE] SOURCE OUTPUT.ogg\n"
               "       knoll-composer --check SOURCE_DIR ASSET_DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 3 && args[0] == "--check") {
      auto faults = knoll::composer::CheckClips(
          args[1], args[2], [](const std::string& line) { std::printf("%s\n", line.c_str()); });
      for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
      if (!faults.empty()) return 1;
      std::printf("every clip is in place, even in loudness and unclipped\n");
      return 0;
    }
    std::string soundFont = kDefaultSoundFont;
    if (args.size() == 4 && args[0] == "--soundfont") {
      soundFont = args[1];
      args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 2 || args[0].starts_with("--")) return Usage();
    knoll::composer::BakeClip(args[0], args[1], soundFont);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "knoll-composer: %s\n", error.what());
    return 1;
  }
}
