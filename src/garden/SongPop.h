#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace knoll {

namespace platform {
class Random;
}

class SpriteRenderer;

inline constexpr int kSongDensityStart = 2;
/// Songs are saved at once only when this long has passed since the last save of songs.
inline constexpr double kSongSaveGap = 8;

/// A tapped bubble flies off at least this hard: a drawn sideways push of -14..14 moves 15 outward, a
/// drawn upward push of -4..4 moves 10 down or 5 up.
int KickSideways(int drawn);
int KickUpward(int drawn);
/// The push given to a tapped bubble, drawn from -20..19 sideways and -20..9 upward.
glm::vec2 DrawKick(platform::Random& random);

/// Whether a pointer's world point is close enough to a bubble to tap it: squared distance in the plane
/// of at most `reach`.
bool WithinReach(glm::vec3 pointer, glm::vec3 bubble, float reach);

/// Adds songs to the held objects without saving, and saves them when the last save of songs is old
/// enough; otherwise leaves them to the hill's deferred save. Songs collected on a neighbour's hill also
/// count for the trip.
void CollectSongs(int songs, double now);

/// A bird-song bubble that a grown tree releases by day: it drifts sideways and rises ever faster, gives
/// songs when tapped, and is sometimes gathered by itself when it rises out of sight. It sits on a child of
/// the object it moves and destroys.
class SongPop : public Component {
 public:
  /// The second look, taken by one bubble in two.
  Sprite musicSpr;
  std::vector<std::string> sounds;
  std::string pop;
  bool tap = false;
  float a = 0.002f;
  float t = 0;
  float v = 0;
  float delta_s = 0;

  void Started() override;
  void Step() override;
  void FixedStep() override;
  void Destroyed() override;

 private:
  Routine Drift(glm::vec2 force);
  void Tapped();
  void AutoGather();
  Object& Bubble() const;

  bool counted_ = false;
};

}  // namespace knoll
