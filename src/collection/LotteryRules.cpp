/*
 * Turns the sum and list of the day's species into lottery offers, picks and cards, and draws the
 * lucky light. Nothing is kept between calls; the keys made by OffersOfTheDay are the ones
 * PicksOfOffer matches.
 */
#include "collection/LotteryRules.h"

#include "collection/GetCardState.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

constexpr int kPicks = 5;
constexpr int kStandInSpecies = 8;
constexpr int kLuckyDraws = 12;

}  // namespace

LotteryOffers OffersOfTheDay(int speciesSum) {
  // Adding 3 before the second remainder keeps a negative sum within 0 to 2: -1 gives 2.
  switch (((speciesSum % 3) + 3) % 3) {
    case 2:
      return {"l-light", "l-cards"};
    case 1:
      return {"l-cardandlight", "l-randomcards"};
    default:
      return {"l-cardandlight", "l-light"};
  }
}

LotteryPicks PicksOfOffer(const std::string& offer, platform::Random& random) {
  if (offer == "l-cardandlight") {
    // Integer leaves out its upper bound, so this draws 1 to 4 cards; 4 cards leave 1 light.
    const int cards = random.Integer(1, 5);
    return {cards, kPicks - cards, true};
  }
  if (offer == "l-randomcards") return {random.Integer(2, 6), 0, true};
  if (offer == "l-cards") return {3, 0, true};
  return {0, random.Integer(3, 6), false};
}

std::array<int, 6> FaceDownCards(const std::vector<int>& six, int start, platform::Random& random) {
  std::array<int, 6> cards{};
  // An empty list would mean a remainder by zero below; the cards stay 0.
  if (six.empty()) return cards;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    int species = six[(static_cast<std::size_t>(start) + i) % six.size()];
    if (species > GetCardState::validIndexMax || species < GetCardState::validIndexMin)
      species = random.Integer(1, kStandInSpecies + 1);
    cards[i] = species;
  }
  return cards;
}

Objects LuckyLight(platform::Random& random) {
  if (random.Integer(0, kLuckyDraws) == 1) return Objects::EclairLight;
  return random.Integer(0, 2) == 0 ? Objects::StarLight : Objects::SunLight;
}

}  // namespace knoll
