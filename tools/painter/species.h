// A species as the painter sees it: its true traits joined with the looks that paint them.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "brush.h"
#include "colour.h"

namespace painter {

/// The seasons of the game's pictures, in the order of their folders.
enum Season { kSpring = 0, kSummer = 1, kAutumn = 2, kWinter = 3 };
inline constexpr std::array<const char*, 4> kSeasonFolders = {"1spring", "2summer", "3autume", "4winter"};

/// Foliage of one season: none when bare, else a colour and how full the crown is. A crown of mixed tones,
/// such as the tallow tree's red, purple and orange in autumn, names them all; the first leads.
struct Foliage {
  Colour colour;
  double density = 1;
  std::vector<Colour> tones;  // a mixed crown's tones, the leading one first; empty for a crown of one
};

struct Species {
  int number = 0;     // the value of the species in the game, 1 to 42
  std::string name;   // the value's name, used in every picture path
  std::string habit;  // the painter's crown plan
  double height = 2, width = 2;
  Colour bark;
  std::array<std::optional<Foliage>, 4> foliage;
  Leaf dab = Leaf::Ovate;
  double clump = 0.3;  // radius of one clump of foliage, world units
  std::optional<Colour> bloom;
  std::string bloomKind;
  std::array<bool, 4> bloomIn{};  // seasons whose picture shows the flowers
  Colour fruit;
  std::string fruitKind;
  Season fruitSeason = kAutumn;  // the season of its first fruit month, which the fruit picture shows
  bool evergreen = false;
  bool bears = false;                 // it has fruit months, so it gets a fruit picture
  bool fruitsInWinter = false;        // its fruit still hangs in November, December or January
  std::string fruitForm;              // the traits' own words
  bool opposite = false;              // leaves and buds stand in pairs
  std::string barkWords;              // the traits' words for the bark, which choose its marks
  std::string leafShape, leafMargin;  // the traits' words for the leaf, which shape the leaf cards
  std::string crownWords;             // the traits' words for the crown, such as thorny or green twigs
  std::string flowerWords;            // the traits' words for the flowers
  bool bloomsBare = false;            // it flowers on bare wood, before its leaves come
};

/// Reads both tables and checks that they name the same species in the same order.
std::vector<Species> LoadSpecies(const std::filesystem::path& traits, const std::filesystem::path& looks);
/// The species of that name; there being none is an error that names it.
const Species& FindSpecies(const std::vector<Species>& all, const std::string& name);

}  // namespace painter
