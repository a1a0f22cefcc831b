/*
 * Decides which gifts a hill can afford, counts the day's gifts in a text record and turns draws
 * into light bottles, without keeping state.
 */
#include "collection/GiftRules.h"

#include "shell/BasicMethod.h"

namespace knoll {
namespace {

int Held(const std::map<Objects, int>& counts, Objects kind) {
  const auto it = counts.find(kind);
  return it == counts.end() ? 0 : it->second;
}

}  // namespace

GiftOffer OfferedGifts(const std::map<Objects, int>& counts, const GiftGarden& garden) {
  GiftOffer offer;
  // Fourteen big trees still offer nothing; the fifteenth opens the gifts, provided an oldest tree
  // exists.
  if (garden.bigTrees <= kGiftTrees || !garden.hasOldest) return offer;
  offer.water = Held(counts, Objects::Water) >= kWaterGift;
  offer.birdSong = Held(counts, Objects::BirdSongs) >= kBirdSongGift;
  offer.fruitHeart = Held(counts, Objects::FruitHeart) >= kFruitHeartGift;
  offer.starNote =
      (!garden.starTreeOrSeed || !garden.moonTreeOrSeed) && Held(counts, Objects::StarNote) >= kStarNoteGift;
  return offer;
}

bool GaveTwoGifts(std::string_view record, std::string_view today) {
  const auto parts = BasicMethod::Split(record, ';');
  return parts.size() > 1 && parts[0] == today && parts[1] == "2";
}

std::string GiftRecordAfter(std::string_view record, std::string_view today) {
  const auto parts = BasicMethod::Split(record, ';');
  // A record of another day starts again at 1, while any record of today becomes 2, so the count
  // stops there.
  const bool firstToday = parts[0] != today;
  return std::string(today) + (firstToday ? ";1" : ";2");
}

Objects BottleOf(int first, int second) {
  // The second draw matters only when the first is not 7: 7 and 2 give an Eclair Light, 3 and 6 a
  // Sun Light.
  if (first == 7) return Objects::EclairLight;
  return second >= 5 ? Objects::SunLight : Objects::StarLight;
}

}  // namespace knoll
