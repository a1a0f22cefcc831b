/*
 * Checks the pure rules behind the deck view and the gifts, with no world or store. The deck part
 * covers index limits, the stacks of images at the sides, the timing of a slide and the parsing of
 * question entries. The gift part covers what a hill may offer, the daily limit and the draw of a
 * light bottle.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "collection/DeckRules.h"
#include "collection/GiftRules.h"

namespace knoll {
namespace {

TEST(DeckRulesTest, TheStacksShowTheCardsOnEachSide) {
  EXPECT_EQ(ClampCardIndex(-2, 5), 0);
  EXPECT_EQ(ClampCardIndex(7, 5), 4);
  // An empty deck gives 0, not -1, so a caller must still check that there is a card at that
  // index.
  EXPECT_EQ(ClampCardIndex(3, 0), 0);
  // On the second card of a deck of three: one card on each side.
  EXPECT_TRUE(LeftImageShown(0, 1));
  EXPECT_FALSE(LeftImageShown(1, 1));
  const int toTheRight = 1;
  // The right stack fills from its highest image down, so one card shows only image 2; the left
  // one fills from image 0 up.
  EXPECT_FALSE(RightImageShown(0, toTheRight));
  EXPECT_FALSE(RightImageShown(1, toTheRight));
  EXPECT_TRUE(RightImageShown(2, toTheRight));
  for (int image = 0; image < kStackImages; ++image) {
    EXPECT_FALSE(RightImageShown(image, 0));
    EXPECT_TRUE(RightImageShown(image, 3));
  }
}

TEST(DeckRulesTest, ASlideOfTenStepsSlowsToTwoSecondsAndTakesElevenInAll) {
  EXPECT_DOUBLE_EQ(SlideStepSeconds(1), 0.2);
  EXPECT_DOUBLE_EQ(SlideStepSeconds(10), 2.0);
  // A step below the first gets a short positive time, not a negative one.
  EXPECT_DOUBLE_EQ(SlideStepSeconds(-3), 0.1);
  double total = 0;
  // Each step lasts 0.2 s times its number, so the sum is 0.2 * 55 = 11.
  for (int step = 1; step <= 10; ++step) total += SlideStepSeconds(step);
  EXPECT_NEAR(total, 11.0, 1e-9);
}

TEST(DeckRulesTest, AQuestionEntryNamesItsQuestionAndItsRightPicture) {
  CardQuestion question;
  ASSERT_TRUE(ReadQuestionEntry("prunus-leaf;2", question));
  EXPECT_EQ(question.question, "prunus-leaf");
  EXPECT_EQ(question.answer1, "prunus-leaf-1");
  EXPECT_EQ(question.answer2, "prunus-leaf-2");
  EXPECT_EQ(question.real_answer, "prunus-leaf-2");
  // Refused are an empty name, a missing separator, and a picture other than 1 or 2.
  for (const char* nothing : {"", ";1", "prunus-leaf", "prunus-leaf;3", "prunus-leaf;"})
    EXPECT_FALSE(ReadQuestionEntry(nothing, question)) << nothing;
}

TEST(GiftRulesTest, AGrownHillMayGiveWhatItCanPayFor) {
  // Water 8 and bird songs 88 are exactly enough; one less of each, further down, is refused.
  const std::map<Objects, int> rich{
      {Objects::Water, 8}, {Objects::BirdSongs, 88}, {Objects::FruitHeart, 1}, {Objects::StarNote, 5}};
  const GiftGarden grown{15, true, false, false};
  const GiftOffer all = OfferedGifts(rich, grown);
  EXPECT_TRUE(all.water && all.birdSong && all.fruitHeart && all.starNote);

  EXPECT_FALSE(OfferedGifts(rich, {14, true, false, false}).Any()) << "fourteen grown trees are too few";
  EXPECT_FALSE(OfferedGifts(rich, {30, false, false, false}).Any()) << "no oldest tree";
  const GiftOffer poor = OfferedGifts({{Objects::Water, 7}, {Objects::BirdSongs, 87}}, grown);
  EXPECT_FALSE(poor.water || poor.birdSong);
  EXPECT_FALSE(OfferedGifts(rich, {15, true, true, true}).starNote) << "both trees are had";
  EXPECT_TRUE(OfferedGifts(rich, {15, true, true, false}).starNote) << "the moon tree is still to be had";
}

TEST(GiftRulesTest, TwoGiftsADayAreRecorded) {
  // The record is the day and a count. An empty record or one of another day starts again at 1.
  EXPECT_EQ(GiftRecordAfter("", "2026-6-15"), "2026-6-15;1");
  EXPECT_EQ(GiftRecordAfter("2026-6-14;2", "2026-6-15"), "2026-6-15;1");
  EXPECT_EQ(GiftRecordAfter("2026-6-15;1", "2026-6-15"), "2026-6-15;2");
  EXPECT_TRUE(GaveTwoGifts("2026-6-15;2", "2026-6-15"));
  EXPECT_FALSE(GaveTwoGifts("2026-6-14;2", "2026-6-15"));
  EXPECT_FALSE(GaveTwoGifts("2026-6-15;1", "2026-6-15"));
  EXPECT_FALSE(GaveTwoGifts("rubbish", "2026-6-15"));
}

TEST(GiftRulesTest, ALightBottleIsAnEclairOneInTenAndElseSunOrStarByTheSecondDraw) {
  int eclair = 0, sun = 0, star = 0;
  // Runs through all 100 pairs of draws instead of sampling. One first draw in ten leaves 10
  // eclairs, and the other 90 pairs split evenly into 45 and 45.
  for (int first = 0; first < 10; ++first)
    for (int second = 0; second < 10; ++second) {
      const Objects bottle = BottleOf(first, second);
      eclair += bottle == Objects::EclairLight;
      sun += bottle == Objects::SunLight;
      star += bottle == Objects::StarLight;
    }
  EXPECT_EQ(eclair, 10);
  EXPECT_EQ(sun, 45);
  EXPECT_EQ(star, 45);
}

}  // namespace
}  // namespace knoll
