/*
 * These tests check the random source for repeatability, bounds and the form of its identifiers.
 * The seeds are fixed, so a run that passes once draws the same values the next time.
 */
#include "platform/store/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace knoll::platform {
namespace {

TEST(Random, TheSameSeedGivesTheSameDraws) {
  Random first(42), second(42), other(43);
  std::vector<int> a, b, c;
  for (int i = 0; i < 20; ++i) {
    a.push_back(first.Integer(0, 1000));
    b.push_back(second.Integer(0, 1000));
    c.push_back(other.Integer(0, 1000));
  }
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // Both generators have made the same number of draws by now, so their identifiers must agree as
  // well.
  EXPECT_EQ(first.Guid(), second.Guid());
}

TEST(Random, IntegerExcludesItsUpperBound) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(random.Integer(8, 13));
  // With 1000 draws over five values, missing one is practically impossible, so the set shows both
  // that 8 and 12 occur and that 13 does not.
  EXPECT_EQ(seen, (std::set<int>{8, 9, 10, 11, 12}));
}

TEST(Random, IntegerGivesTheLowerBoundForAnEmptyRange) {
  Random random(7);
  EXPECT_EQ(random.Integer(5, 5), 5);
  EXPECT_EQ(random.Integer(5, 2), 5);
}

TEST(Random, RealStaysWithinBoundsGivenInEitherOrder) {
  Random random(7);
  for (int i = 0; i < 1000; ++i) {
    const float forward = random.Real(1.0f, 1.2f);
    const float reversed = random.Real(1.2f, 1.0f);
    EXPECT_GE(forward, 1.0f);
    EXPECT_LE(forward, 1.2f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 1.2f);
  }
  EXPECT_EQ(random.Real(3.0f, 3.0f), 3.0f);
}

TEST(Random, GuidIsThirtyTwoLowerCaseHexDigitsOfVersionFour) {
  Random random(1);
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    const std::string guid = random.Guid();
    ASSERT_EQ(guid.size(), 32u);
    EXPECT_EQ(guid.find_first_not_of("0123456789abcdef"), std::string::npos) << guid;
    // Without dashes, the version digit of a UUID is at index 12 and the variant digit at index
    // 16. The variant's two top bits are 10, which leaves 8, 9, a or b.
    EXPECT_EQ(guid[12], '4') << guid;
    EXPECT_NE(std::string("89ab").find(guid[16]), std::string::npos) << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
}  // namespace knoll::platform
