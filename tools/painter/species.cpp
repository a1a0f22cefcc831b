/*
 * Joins two tables row by row into the Species records the painter works from: the traits give the
 * botanical facts, the looks give colours, sizes and the crown plan. Colours, seasons and fruit
 * months are turned into typed values while loading, and some flags are found by searching the
 * traits' wording. Rows that disagree stop the load with an exception, so a caller gets a complete
 * list or none.
 */
#include "species.h"

#include <sstream>
#include <stdexcept>

#include "table.h"

namespace painter {

namespace {

/// Month (1..12) to the picture season, after the game's solar terms: spring from early February, summer
/// from early May, autumn from early August, winter from early November.
Season SeasonOfMonth(int month) {
  if (month >= 2 && month <= 4) return kSpring;
  if (month >= 5 && month <= 7) return kSummer;
  if (month >= 8 && month <= 10) return kAutumn;
  return kWinter;
}

// A cell is "-" for bare, or colours joined by '+' with an optional density after '/':
// "aa3322+cc8844/0.8" gives two tones at density 0.8. Without the slash the density stays 1.
std::optional<Foliage> ParseFoliage(const std::string& cell) {
  if (cell == "-") return std::nullopt;
  Foliage f;
  size_t slash = cell.find('/');
  std::stringstream tones(cell.substr(0, slash));
  std::string tone;
  while (std::getline(tones, tone, '+')) f.tones.push_back(Hex(tone));
  // An empty cell, or one that starts with '/', ends here; only "-" means bare.
  if (f.tones.empty()) throw std::runtime_error("no colour in '" + cell + "'");
  f.colour = f.tones.front();
  // A single colour lives in colour alone, so a non-empty tones list always means a mixed crown.
  if (f.tones.size() == 1) f.tones.clear();
  if (slash != std::string::npos) f.density = std::stod(cell.substr(slash + 1));
  return f;
}

}  // namespace

std::vector<Species> LoadSpecies(const std::filesystem::path& traits, const std::filesystem::path& looks) {
  std::vector<Row> facts = ReadTable(traits), paint = ReadTable(looks);
  // Equal lengths are checked first because the loop uses one index for both tables.
  if (facts.size() != paint.size())
    throw std::runtime_error("the traits name " + std::to_string(facts.size()) + " species, the looks " +
                             std::to_string(paint.size()));
  std::vector<Species> all;
  for (size_t i = 0; i < facts.size(); ++i) {
    const Row &t = facts[i], &l = paint[i];
    if (t["tree"] != l["tree"])
      throw std::runtime_error("row " + std::to_string(i + 2) + ": traits name '" + t["tree"] + "', looks '" +
                               l["tree"] + "'");
    Species s;
    // The number comes from the row's position, so moving or inserting a row in both tables
    // renumbers the species after it.
    s.number = static_cast<int>(i) + 1;
    s.name = t["tree"];
    s.habit = l["habit"];
    s.height = l.Number("height");
    s.width = l.Number("width");
    s.bark = Hex(l["bark"]);
    // These column names must keep the order of the Season enum, since k also indexes foliage.
    const char* seasons[] = {"spring", "summer", "autumn", "winter"};
    for (int k = 0; k < 4; ++k) s.foliage[k] = ParseFoliage(l[seasons[k]]);
    s.dab = LeafNamed(l["dab"]);
    s.clump = l.Number("clump");
    if (l["bloom"] != "-") s.bloom = Hex(l["bloom"]);
    s.bloomKind = l["bloom_kind"];
    // Bloom seasons are listed from 1 for spring to 4 for winter, so "1,2" sets bloomIn[0] and
    // bloomIn[1]; numbers outside that range are ignored.
    std::stringstream list(l["bloom_seasons"]);
    std::string item;
    while (std::getline(list, item, ','))
      if (int k = std::stoi(item); k >= 1 && k <= 4) s.bloomIn[k - 1] = true;
    s.fruit = Hex(l["fruit"]);
    s.fruitKind = l["fruit_kind"];
    s.evergreen = t["leafing"] == "evergreen";
    s.fruitForm = t["fruit_form"];
    s.barkWords = t["bark"];
    s.leafShape = t["leaf_shape"];
    s.leafMargin = t["leaf_margin"];
    s.crownWords = t["crown"];
    s.flowerWords = t["flower_form"];
    // Matches exact phrases in the traits' text, so rewording the table can change this flag.
    s.bloomsBare = s.flowerWords.find("before the leaves") != std::string::npos ||
                   s.flowerWords.find("on bare branches") != std::string::npos;
    s.opposite = t["leaf_arrangement"].find("opposite") != std::string::npos;
    std::vector<bool> months = t.Months("fruit_months");
    // Months are indexed from 0 for January, so these are November, December and January.
    s.fruitsInWinter = months[10] || months[11] || months[0];
    // Stops at the first fruit month counted from January: fruit in September and November gives
    // autumn.
    for (int m = 1; m <= 12 && !s.bears; ++m)
      if (months[m - 1]) {
        s.bears = true;
        s.fruitSeason = SeasonOfMonth(m);
      }
    if (s.evergreen && !s.foliage[kWinter])
      throw std::runtime_error(s.name + ": an evergreen needs winter leaves");
    all.push_back(std::move(s));
  }
  return all;
}

// The reference points into the caller's vector and lasts only while that vector keeps its
// elements in place.
const Species& FindSpecies(const std::vector<Species>& all, const std::string& name) {
  for (const auto& s : all)
    if (s.name == name) return s;
  throw std::runtime_error("no species '" + name + "'");
}

}  // namespace painter
