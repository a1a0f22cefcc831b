// knoll-painter: bakes one group of the game's pictures from the readable sources.
//
//   knoll-painter trees TRAITS LOOKS OUT ROWS NAME...   the named species' trees, cards and plates
//   knoll-painter garden OUT ROWS                       seed, bud, little tree, shadow, marker
//   knoll-painter objects OUT ROWS                      the objects the player holds, song and heart bubbles
//   knoll-painter cast BIRDS BEASTS OUT ROWS            the merchant and the animals, with their frames
//   knoll-painter flowers OUT ROWS                      fourteen flowers with their blossoms, eight mushrooms
//   knoll-painter starmoon OUT ROWS                     star tree, star bell, moon tree, moon phases
//   knoll-painter land OUT ROWS                         the hill's layers at their world coordinates
//   knoll-painter sky OUT ROWS                          sky, night, glow and clouds
//   knoll-painter stars TABLE OUT ROWS                  the star field and the notebook's constellations
//   knoll-painter panels TRAITS LOOKS OUT ROWS          panels, title, guide, seed packets, the game's icon
//   knoll-painter questions TRAITS LOOKS QA OUT ROWS    the answer pictures of the card questions
//   knoll-painter birds TABLE OUT ROWS                  the daily missions' birds, from their table
//   knoll-painter icons ICON_DIR OUT ROWS               the pictured buttons and the game's icon
//   knoll-painter join TABLE ROWS...                    the sprite table from every group's rows
//   knoll-painter sheet OUT.png COLUMNS[xCELL] PNG...   a contact sheet for looking at pictures; with a
//                                                       CELL, each shrunk to fit a square of that side
//   knoll-painter scene OUT.png SPRITES PATH@X,Y...     baked sprites placed on the whole hill
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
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
      "usage: knoll-painter "
      "trees|questions|birds|garden|objects|cast|flowers|starmoon|land|sky|panels|icons|join|sheet|scene "
      "... (see the top of "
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
      // COLUMNS alone keeps full sizes; 6x128 is six columns of cells 128 pixels at most.
      const size_t by = args[2].find('x');
      const int cell = by == std::string::npos ? 0 : std::stoi(args[2].substr(by + 1));
      ContactSheet(args[1], std::stoi(args[2].substr(0, by)), cell, {args.begin() + 3, args.end()});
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
        const Species& s = FindSpecies(all, args[i]);
        BakeTree(bake, s);
        BakeCards(bake, s);
        BakePlates(bake, s);
      }
      bake.WriteRows(args[4]);
      return 0;
    }
    // The other groups: their sources first, then OUT and ROWS.
    using Painter = std::function<void(Bake&, const std::vector<std::string>&)>;
    const std::map<std::string, std::pair<size_t, Painter>> groups = {
        {"panels", {2, [](Bake& b, const auto& src) { BakePanels(b, LoadSpecies(src[0], src[1])); }}},
        {"questions",
         {3, [](Bake& b, const auto& src) { BakeQuestionPictures(b, LoadSpecies(src[0], src[1]), src[2]); }}},
        {"birds", {1, [](Bake& b, const auto& src) { BakeMissionBirds(b, src[0]); }}},
        {"icons", {1, [](Bake& b, const auto& src) { BakeIcons(b, src[0]); }}},
        {"garden", {0, [](Bake& b, const auto&) { BakeGarden(b); }}},
        {"objects", {0, [](Bake& b, const auto&) { BakeObjects(b); }}},
        {"cast", {2, [](Bake& b, const auto& src) { BakeCast(b, src[0], src[1]); }}},
        {"flowers", {0, [](Bake& b, const auto&) { BakeFlowers(b); }}},
        {"starmoon", {0, [](Bake& b, const auto&) { BakeStarAndMoon(b); }}},
        {"land", {0, [](Bake& b, const auto&) { BakeLand(b); }}},
        {"sky", {0, [](Bake& b, const auto&) { BakeSky(b); }}},
        {"stars", {1, [](Bake& b, const auto& src) { BakeStars(b, src[0]); }}}};
    auto found = groups.find(group);
    if (found == groups.end() || args.size() != found->second.first + 3) return Usage();
    std::vector<std::string> sources(args.begin() + 1, args.end() - 2);
    Bake bake(args[args.size() - 2]);
    found->second.second(bake, sources);
    bake.WriteRows(args.back());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "knoll-painter %s: %s\n", args[0].c_str(), e.what());
    return 1;
  }
  return 0;
}
