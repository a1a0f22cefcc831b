#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class Drop;
class SpriteRenderer;

namespace platform {
class Random;
}

/// What a pool is made of: raindrops, snowflakes or petals.
enum class DropKind { rain, snow, petal };

/// How many drops a pool keeps for the player's setting "rainLimit" (-1 to 2), or none when the pool is
/// off: none at all below 0, only the basic clouds at 0, fifty each at 1, and at 2 a random amount around
/// the pool's own (120 in summer) for a pool that allows one, twenty fewer on a petal day.
std::optional<int> PoolSize(float rainLimit, bool basicCloud, bool randomRainAmount, int maxDrops,
                            bool summer, bool petalDay, platform::Random& random);
/// The kind a pool built now is made of: petals on a petal day, snow in winter, rain otherwise.
DropKind KindOfTheDay();
/// How many drops a release lets go between its longer waits: a fiftieth of the pool, one to four.
int ReleaseStride(int maxDrops);

/// A pool of drops under a rain cloud. It builds its drops once, of the kind of the day, lets them fall
/// in turn while it rains, and lets them taper off when the clouds go. A shower that starts it again on a
/// day whose kind has changed gets a pool built anew of the new kind.
class MakeRainDrop : public Component {
 public:
  using Template = std::function<Object&(World&)>;
  static constexpr int kMostDrops = 150;
  static constexpr int kPlainDrops = 50;
  static constexpr int kSummerDrops = 120;
  static constexpr int kPetalDayFewer = 20;

  // Scene data: the three templates and the pool's flags.
  Template raindrop;
  Template snowdrop;
  Template petal;
  int maxDrops = kMostDrops;
  bool randomRainAmount = false;
  bool basicCloud = false;
  /// Where the drops come down: heights between these two.
  float landLow = -11;
  float landHigh = -11;

  std::vector<Ref<Object>> raindrops;
  std::vector<Ref<Drop>> raindrops_script;
  std::vector<Ref<Drop>> snowdrops_script;
  std::vector<Ref<Drop>> petals_script;
  int layer = 0;
  bool rainning = true;
  bool rainCoro = false;

  void Started() override;

  /// The clouds go away: the release tapers off.
  void StopRain();
  /// A shower starts the pool again, with drops of the kind of the day.
  void ReRain();

  DropKind BuiltKind() const { return kind_; }

 private:
  Routine Build(DropKind kind);
  Routine ReleaseRain();
  Routine ReleaseSnow();
  Routine ReleasePetals();
  Routine Release(DropKind kind);
  std::vector<Ref<Drop>>& ScriptsOf(DropKind kind);
  /// One drop of the template, whole before its first step, sized for a pool of `amount`.
  Object& MakeDrop(const Template& make, int amount, std::vector<Ref<Drop>>& scripts);

  SpriteRenderer* spriteR_ = nullptr;
  DropKind kind_ = DropKind::rain;
  bool built_ = false;
  Subscription cloudsGone_, startRain_;
};

/// The setting as the last pool that started read it.
struct MakeRainDropState {
  float rainLimit = 1;
};

}  // namespace knoll
