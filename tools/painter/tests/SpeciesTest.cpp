#include "species.h"

#include <gtest/gtest.h>

#include <fstream>

namespace painter {
namespace {

const std::filesystem::path kDir = KNOLL_SPECIES_DIR;

TEST(Species, TheTablesHoldTheGamesFortyTwoSpeciesInTheirOrder) {
  std::vector<Species> all = LoadSpecies(kDir / "traits.csv", kDir / "looks.csv");
  ASSERT_EQ(all.size(), 42u);
  // The names are keys of picture paths and must be spelled as the game's species values.
  EXPECT_EQ(all[0].name, "prunus");
  EXPECT_EQ(all[3].name, "armeniacaV");
  EXPECT_EQ(all[4].name, "armeniacaM");
  EXPECT_EQ(all[24].name, "ginkgo");
  EXPECT_EQ(all[41].name, "delonix");
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i].number, static_cast<int>(i) + 1);
    EXPECT_TRUE(all[i].bears) << all[i].name;
    EXPECT_GE(all[i].height, 1.7) << all[i].name;
    EXPECT_LE(all[i].height, 2.9) << all[i].name;
  }
  // A few facts the pictures depend on.
  auto find = [&](const std::string& name) {
    for (const auto& s : all)
      if (s.name == name) return s;
    throw std::runtime_error(name);
  };
  EXPECT_TRUE(find("pinus").evergreen);
  EXPECT_FALSE(find("metasequoia").evergreen);
  EXPECT_TRUE(find("acer").opposite);
  EXPECT_EQ(find("eriobotrya").fruitSeason, kSummer);
  EXPECT_EQ(find("diospyros").fruitSeason, kAutumn);
  // Flowers on bare wood and fruit that lasts into winter are read from the traits' words and months.
  EXPECT_TRUE(find("amygdalus").bloomsBare);
  EXPECT_TRUE(find("armeniacaM").bloomsBare);
  EXPECT_FALSE(find("malus").bloomsBare);
  EXPECT_TRUE(find("citrus").fruitsInWinter);
  EXPECT_FALSE(find("ficus").fruitsInWinter);
  // A mixed crown keeps every tone in order and leads with the first; a crown of one tone lists none.
  Foliage tallow = *find("triadica").foliage[kAutumn];
  ASSERT_GE(tallow.tones.size(), 3u);
  EXPECT_DOUBLE_EQ(tallow.tones.front().r, tallow.colour.r);
  EXPECT_TRUE(find("ginkgo").foliage[kAutumn]->tones.empty());
}

TEST(Species, RefusesTablesThatDisagree) {
  std::filesystem::path traits = std::filesystem::path(testing::TempDir()) / "traits.csv";
  std::filesystem::path looks = std::filesystem::path(testing::TempDir()) / "looks.csv";
  {
    std::ifstream in(kDir / "traits.csv");
    std::string header, first;
    std::getline(in, header);
    std::getline(in, first);
    std::ofstream(traits) << header << '\n' << first << '\n';
  }
  {
    std::ifstream in(kDir / "looks.csv");
    std::string header, first, second;
    std::getline(in, header);
    std::getline(in, first);
    std::getline(in, second);
    std::ofstream(looks) << header << '\n' << second << '\n';
  }
  EXPECT_THROW(LoadSpecies(traits, looks), std::runtime_error);
}

}  // namespace
}  // namespace painter
