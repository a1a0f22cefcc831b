#pragma once

#include <array>
#include <string>
#include <vector>

#include "garden/Objects.h"

namespace knoll {

namespace platform {
class Random;
}

/// The two offers of a day, by the key names of their texts.
struct LotteryOffers {
  std::string gift_one;
  std::string gift_two;
};

/// What an offer lets the player pick, and which page of the box shows first.
struct LotteryPicks {
  int cards = 0;
  int lights = 0;
  bool cardsFirst = true;
};

/// The offers that the sum of the day's six species makes: 2 → light or three cards, 1 → cards and light or
/// a few cards, 0 → cards and light or some light.
LotteryOffers OffersOfTheDay(int speciesSum);
/// The picks of an offer by its key name; cards and light always make five picks, one of each at least.
LotteryPicks PicksOfOffer(const std::string& offer, platform::Random& random);
/// The species behind the six face-down cards: the day's six in order from `start`, wrapping; a species
/// this version does not know becomes one of the first eight.
std::array<int, 6> FaceDownCards(const std::vector<int>& six, int start, platform::Random& random);
/// What a lucky box holds: one Eclair Light in twelve, else a Star or a Sun Light alike.
Objects LuckyLight(platform::Random& random);

}  // namespace knoll
