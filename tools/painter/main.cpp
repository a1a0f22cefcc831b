// knoll-painter: bakes one group of the game's pictures from the readable sources.
//
//   knoll-painter trees TRAITS LOOKS OUT ROWS NAME...   the named species' trees, cards and plates
//   knoll-painter garden OUT ROWS                       seed, bud, little tree, shadow, marker
//   knoll-painter specials OUT ROWS                     star tree, star bell, moon tree, moon phases
//   knoll-painter land OUT ROWS                         the hill's layers at their world coordinates
//   knoll-painter sky OUT ROWS                          sky, night, stars, glow and fire clouds
//   knoll-painter panels TRAITS LOOKS OUT ROWS          panels, title, guide, seed packets, the game's icon
//   knoll-painter icons ICON_DIR OUT ROWS               the pictured buttons and the game's icon
//   knoll-painter join TABLE ROWS...                    the sprite table from every group's rows
//   knoll-painter sheet OUT.png COLUMNS PNG...          a contact sheet for looking at pictures
//   knoll-painter scene OUT.png SPRITES PATH@X,Y...     baked sprites placed on the whole hill
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "bake.h"
#include "groups.h"
#include "species.h"
#include "tree.h"

namespace {

int Usage() {
  std::fprintf(
      stderr,
      "usage: knoll-painter trees|garden|specials|land|sky|panels|icons|join|sheet|scene ... (see the top of "
      "main.cpp)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace painter;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  try {
    const std::string& group = args[0];
    if (group == "join" && args.size() >= 2) {
      JoinSpriteTable({args.begin() + 2, args.end()}, args[1]);
      return 0;
    }
    if (group == "sheet" && args.size() >= 4) {
      ContactSheet(args[1], std::stoi(args[2]), {args.begin() + 3, args.end()});
      return 0;
    }
    if (group == "scene" && args.size() >= 4) {
      ScenePreview(args[1], args[2], {args.begin() + 3, args.end()});
      return 0;
    }
    if (group == "trees" && args.size() >= 6) {
      std::vector<Species> all = LoadSpecies(args[1], args[2]);
      Bake bake(args[3]);
      for (size_t i = 5; i < args.size(); ++i) {
        bool found = false;
        for (const auto& s : all)
          if (s.name == args[i]) {
            BakeTree(bake, s);
            BakeCards(bake, s);
            BakePlates(bake, s);
            found = true;
          }
        if (!found) throw std::runtime_error("no species '" + args[i] + "' in the traits");
      }
      bake.WriteRows(args[4]);
      return 0;
    }
    if (group == "panels" && args.size() == 5) {
      Bake bake(args[3]);
      BakePanels(bake, LoadSpecies(args[1], args[2]));
      bake.WriteRows(args[4]);
      return 0;
    }
    if (group == "icons" && args.size() == 4) {
      Bake bake(args[2]);
      BakeIcons(bake, args[1]);
      bake.WriteRows(args[3]);
      return 0;
    }
    if (args.size() != 3) return Usage();
    Bake bake(args[1]);
    if (group == "garden") {
      BakeGarden(bake);
    } else if (group == "specials") {
      BakeSpecials(bake);
    } else if (group == "land") {
      BakeLand(bake);
    } else if (group == "sky") {
      BakeSky(bake);
    } else {
      return Usage();
    }
    bake.WriteRows(args[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "knoll-painter %s: %s\n", args[0].c_str(), e.what());
    return 1;
  }
  return 0;
}
