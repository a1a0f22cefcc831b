/*
 * Builds a pool of drops and lets the same drops fall again and again. Started settles the size
 * and starts Build, which makes the drops over several frames and then awaits the release routine
 * for their kind. That routine only sets rainTime; the drop does the falling. StopRain and ReRain
 * steer it through rainning, while rainCoro marks a build or release in progress.
 */
#include "sky/MakeRainDrop.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "shell/EntreSceneState.h"
#include "sky/Drop.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr int kDrawSpread = 50;
constexpr int kDropsPerStride = 50;
constexpr int kMostStride = 4;
constexpr int kDropsPerFrame = 10;
constexpr double kTaperGap = 0.05;
constexpr double kLastFallGap = 0.1;
constexpr double kSnowGap = 0.6, kSnowLongGap = 0.5, kSnowSlowPool = 1, kPassRest = 0.5;
constexpr double kPetalGap = 0.8;

/// Clears a busy flag however the routine that set it ends.
struct BusyFlag {
  explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
  BusyFlag(const BusyFlag&) = delete;
  BusyFlag& operator=(const BusyFlag&) = delete;
  ~BusyFlag() { flag_ = false; }
  bool& flag_;
};

}  // namespace

std::optional<int> PoolSize(float rainLimit, bool basicCloud, bool randomRainAmount, int maxDrops,
                            bool summer, bool petalDay, platform::Random& random) {
  if (rainLimit < 0) return std::nullopt;
  if (rainLimit <= 1) {
    // A setting of 0 leaves rain to the basic clouds alone; above 0 and up to 1, every cloud gets
    // the plain pool.
    if (rainLimit == 0 && !basicCloud) return std::nullopt;
    return MakeRainDrop::kPlainDrops;
  }
  if (!randomRainAmount) return maxDrops;
  const int around = summer ? MakeRainDrop::kSummerDrops : maxDrops;
  const int drawn = std::clamp(random.Integer(around - kDrawSpread, around + kDrawSpread),
                               MakeRainDrop::kPlainDrops, MakeRainDrop::kMostDrops);
  // The subtraction follows the clamp, so a petal day's pool can be smaller than kPlainDrops.
  return petalDay ? drawn - MakeRainDrop::kPetalDayFewer : drawn;
}

DropKind KindOfTheDay() {
  // A petal day wins even in winter.
  if (WeatherStatics().petalday) return DropKind::petal;
  return EntreStatics().my_season == Season::winter ? DropKind::snow : DropKind::rain;
}

int ReleaseStride(int maxDrops) {
  // 40 drops give 0, raised to 1; 120 give 2; 400 give 8, lowered to 4.
  return std::clamp(maxDrops / kDropsPerStride, 1, kMostStride);
}

void MakeRainDrop::Started() {
  const float setting = Platform().prefs->GetFloat(kRainLimitKey, 1);
  Statics<MakeRainDropState>().rainLimit = setting;
  const std::optional<int> size =
      PoolSize(setting, basicCloud, randomRainAmount, maxDrops, EntreStatics().my_season == Season::summer,
               WeatherStatics().petalday, *Platform().random);
  // A cloud without a pool returns before it subscribes, so later showers do not wake it.
  if (!size) {
    object().SetActive(false);
    return;
  }
  // The size drawn replaces the scene's value, and both Build and ReleaseStride work from it.
  maxDrops = *size;
  spriteR_ = object().Get<SpriteRenderer>();
  if (spriteR_) layer = spriteR_->sortingLayer;
  StartRoutine(Build(KindOfTheDay()));
  cloudsGone_ = WeatherStatics().CloudsGoAway.Subscribe([this] { StopRain(); });
  startRain_ = ShowerStatics().StartRain.Subscribe([this] { ReRain(); });
}

void MakeRainDrop::StopRain() {
  // Only lowers the flag; the release routine sees it after its current wait and winds down in its
  // own way.
  rainning = false;
}

void MakeRainDrop::ReRain() {
  // Does nothing while a routine is still building or winding down, or if the pool was never
  // finished, as when its kind has no template.
  if (rainCoro || !built_ || !object().ActiveInHierarchy()) return;
  rainning = true;
  const DropKind kind = KindOfTheDay();
  if (kind == kind_) {
    StartRoutine(Release(kind));
    return;
  }
  // The drops of another kind cannot fall as this one: the pool is made again.
  for (const Ref<Object>& drop : raindrops)
    if (drop) world().Destroy(*drop);
  // Build also empties the lists, which still refer to the drops just destroyed.
  StartRoutine(Build(kind));
}

std::vector<Ref<Drop>>& MakeRainDrop::ScriptsOf(DropKind kind) {
  switch (kind) {
    case DropKind::snow:
      return snowdrops_script;
    case DropKind::petal:
      return petals_script;
    case DropKind::rain:
      break;
  }
  return raindrops_script;
}

Routine MakeRainDrop::Build(DropKind kind) {
  {
    // This hold ends with the block; the release routine awaited below takes its own.
    BusyFlag busy(rainCoro);
    kind_ = kind;
    built_ = false;
    raindrops.clear();
    raindrops_script.clear();
    snowdrops_script.clear();
    petals_script.clear();
    const Template& make = kind == DropKind::petal ? petal : kind == DropKind::snow ? snowdrop : raindrop;
    if (!make) co_return;
    std::vector<Ref<Drop>>& scripts = ScriptsOf(kind);
    const int amount = kind == DropKind::rain ? maxDrops : 0;
    for (int i = 0; i < maxDrops; ++i) {
      raindrops.emplace_back(&MakeDrop(make, amount, scripts));
      // The wait follows drops 0, 10, 20 and so on, so the first frame makes one drop and later
      // frames ten each.
      if (i % kDropsPerFrame == 0) co_await NextFrame();
    }
    built_ = true;
  }
  co_await Release(kind);
}

Object& MakeRainDrop::MakeDrop(const Template& make, int amount, std::vector<Ref<Drop>>& scripts) {
  World::Batch batch(world());
  Object& made = make(world());
  made.SetParent(&object(), false);
  made.SetLocalPosition({0, 0, 0});
  // An object without a Drop is still kept in raindrops, so it is destroyed with the pool, but it
  // is never released.
  if (Drop* drop = made.Get<Drop>()) {
    // The landing band is set first, so it already stands when FitRaindrop runs.
    drop->landLow = landLow;
    drop->landHigh = landHigh;
    drop->FitRaindrop(amount, layer);
    scripts.emplace_back(drop);
  }
  return made;
}

Routine MakeRainDrop::Release(DropKind kind) {
  switch (kind) {
    case DropKind::snow:
      return ReleaseSnow();
    case DropKind::petal:
      return ReleasePetals();
    case DropKind::rain:
      break;
  }
  return ReleaseRain();
}

Routine MakeRainDrop::ReleaseRain() {
  BusyFlag busy(rainCoro);
  platform::Random& random = *Platform().random;
  const int k = ReleaseStride(maxDrops);
  while (rainning) {
    for (std::size_t x = 0; x < raindrops_script.size(); ++x) {
      if (Drop* drop = raindrops_script[x].get()) drop->rainTime = true;
      // Larger pools rain more densely: with k at 4, four drops take two or three frames, while
      // with k at 1 each drop takes three.
      const int r = static_cast<int>(x) % k;
      if (r == 1) {
        co_await NextFrame();
        if (random.Integer(0, 2) == 0) co_await NextFrame();
      } else if (r == 0) {
        co_await NextFrame();
      }
      if (k < 3) {
        co_await NextFrame();
        if (k == 1) co_await NextFrame();
      }
      // After a stop the pass still runs to its end, but with longer gaps, so the rain thins out.
      if (!rainning) co_await GameSeconds(kTaperGap);
    }
    // Gives up the frame even when the pool is empty; without it, that loop would never suspend.
    if (rainning) co_await NextFrame();
  }
  // One last slow pass lets every drop fall again: 200 drops take 20 s, and rainCoro stays set
  // until it ends.
  for (const Ref<Drop>& drop : raindrops_script) {
    if (drop) drop->rainTime = true;
    co_await GameSeconds(kLastFallGap);
  }
  co_await NextFrame();
}

Routine MakeRainDrop::ReleaseSnow() {
  BusyFlag busy(rainCoro);
  const int k = ReleaseStride(maxDrops);
  while (rainning) {
    for (std::size_t x = 0; x < snowdrops_script.size(); ++x) {
      if (Drop* flake = snowdrops_script[x].get()) flake->rainTime = true;
      const int r = static_cast<int>(x) % k;
      // At k 1 each flake takes 0.5 + 0.6 + 1 = 2.1 s; at k 4, four flakes take 3.4 s together.
      if (r == 0 || r == 1) co_await GameSeconds(kSnowLongGap);
      co_await GameSeconds(kSnowGap);
      if (k <= 2) co_await GameSeconds(kSnowSlowPool);
      // Unlike rain, snow breaks off in the middle of a pass, and the remaining flakes are not
      // released.
      if (!rainning) {
        co_await GameSeconds(kPassRest);
        co_return;
      }
    }
    co_await GameSeconds(kPassRest);
  }
}

Routine MakeRainDrop::ReleasePetals() {
  BusyFlag busy(rainCoro);
  while (rainning) {
    // The loop keeps its place in the list across waits; rainCoro holds ReRain off, so Build
    // cannot clear the list meanwhile.
    for (const Ref<Drop>& petalDrop : petals_script) {
      if (petalDrop) petalDrop->rainTime = true;
      // The gap does not depend on the pool's size: 20 petals take 16 s a pass.
      co_await GameSeconds(kPetalGap);
      if (!rainning) {
        co_await GameSeconds(kPassRest);
        co_return;
      }
    }
    co_await GameSeconds(kPassRest);
  }
}

}  // namespace knoll
