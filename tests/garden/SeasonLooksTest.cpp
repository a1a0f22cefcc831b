/*
 * Checks the choices that depend on the season: which entry of a list to use, which picture a tree
 * shows, when grass grows and when things darken. They are plain functions of their arguments, so
 * no world is needed.
 */
#include "garden/SeasonLooks.h"

#include <gtest/gtest.h>

namespace knoll {
namespace {

TEST(SeasonLooks, AShortListRepeatsItsLastEntry) {
  // With four entries autume is at index 2; with two, index 1 is the last and serves the later
  // seasons as well.
  EXPECT_EQ(SeasonEntry(Season::autume, 4), 2u);
  for (Season later : {Season::summer, Season::autume, Season::winter}) EXPECT_EQ(SeasonEntry(later, 2), 1u);
  EXPECT_EQ(SeasonEntry(Season::spring, 2), 0u);
  // Without a season or without entries there is no index at all, which differs from index 0.
  EXPECT_FALSE(SeasonEntry(Season::none, 4));
  EXPECT_FALSE(SeasonEntry(Season::winter, 0));
}

TEST(SeasonLooks, ATreeShowsItsFruitItsSeasonOrItsTemplate) {
  struct Case {
    const char* what;
    Tree species;
    int month;
    Season season;
    TreeLook look;
    const char* picture;
  };
  // The three flags of a look say whether the tree is in fruit, has a fruit picture and has a
  // season picture. Fruit needs the first two together; otherwise the season picture is used, and
  // an empty path leaves the template. The month matters too: jacaranda keeps its template in May
  // but not in July, though both are summer. An unknown season falls back to spring.
  const Case cases[] = {
      {"cherry in fruit", Tree::cerasus, 6, Season::summer, {true, true, true}, "TreesImage/fruit/cerasus"},
      {"cherry in fruit, no fruit picture",
       Tree::cerasus,
       6,
       Season::summer,
       {true, false, true},
       "TreesImage/2summer/cerasus"},
      {"fruit picture out of season",
       Tree::cerasus,
       10,
       Season::autume,
       {false, true, true},
       "TreesImage/3autume/cerasus"},
      {"jacaranda on 15 May", Tree::jacaranda, 5, Season::summer, {false, false, true}, ""},
      {"jacaranda on 15 July",
       Tree::jacaranda,
       7,
       Season::summer,
       {false, false, true},
       "TreesImage/2summer/jacaranda"},
      {"season unknown", Tree::ginkgo, 1, Season::none, {false, false, true}, "TreesImage/1spring/ginkgo"},
      {"no picture", Tree::ginkgo, 12, Season::winter, {false, false, false}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TreeSeasonPicture(c.species, c.month, c.season, c.look), c.picture) << c.what;
}

TEST(SeasonLooks, GrassGrowsOnlyUnderOlderTreesOfTheHillInSummer) {
  EXPECT_FALSE(GrassGrows(Season::summer, "Hill", 47));
  EXPECT_TRUE(GrassGrows(Season::summer, "Hill", 49));
  EXPECT_FALSE(GrassGrows(Season::summer, "Rock", 49));
  EXPECT_FALSE(GrassGrows(Season::autume, "Hill", 49));
  // Winter darkens from above 3, while spring does not darken even at 9.
  EXPECT_TRUE(DarkensInSeason(Season::winter, 4));
  EXPECT_FALSE(DarkensInSeason(Season::winter, 3));
  EXPECT_FALSE(DarkensInSeason(Season::spring, 9));
}

}  // namespace
}  // namespace knoll
