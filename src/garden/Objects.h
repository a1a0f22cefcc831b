#pragma once

namespace knoll {

/// The collectable kinds, saved as their numbers. `Video` only marks a lengthening paid with water and bird
/// songs; it is never held.
enum class Objects : int {
  none = 0,
  SunLight = 1,
  StarLight = 2,
  Water = 3,
  BirdSongs = 4,
  Video = 5,
  FruitHeart = 6,
  EclairLight = 7,
  StarNote = 8,
};

}  // namespace knoll
