#pragma once

#include <map>
#include <string>
#include <string_view>

#include "garden/Objects.h"

namespace knoll {

/// What each gift costs.
inline constexpr int kWaterGift = 8;
inline constexpr int kBirdSongGift = 88;
inline constexpr int kFruitHeartGift = 1;
inline constexpr int kStarNoteGift = 5;
/// A hill needs more than this many trees older than two days before the merchant takes gifts.
inline constexpr int kGiftTrees = 14;

/// The gifts the player may give now.
struct GiftOffer {
  bool water = false;
  bool birdSong = false;
  bool fruitHeart = false;
  bool starNote = false;
  bool Any() const { return water || birdSong || fruitHeart || starNote; }
};

/// What the hill holds that decides the gifts.
struct GiftGarden {
  int bigTrees = 0;
  bool hasOldest = false;
  bool starTreeOrSeed = false;
  bool moonTreeOrSeed = false;
};

/// The gifts a grown hill can pay for; the star notes only while a star or a moon tree is still to be had.
GiftOffer OfferedGifts(const std::map<Objects, int>& counts, const GiftGarden& garden);
/// The gift record says two gifts were given on this day.
bool GaveTwoGifts(std::string_view record, std::string_view today);
/// The record after one more gift today: the day's first, or its second.
std::string GiftRecordAfter(std::string_view record, std::string_view today);
/// A light bottle from two draws of 0 to 9: 7 first is an Eclair Light, else 5 to 9 a Sun Light, else a
/// Star Light.
Objects BottleOf(int first, int second);

}  // namespace knoll
