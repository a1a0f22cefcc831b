/*
 * Keeps the shared count of seeds by species and writes it to the store after each gain or
 * spending. The counts must be read before they may be saved: `loaded` turns true only on a first
 * start or after a successful read.
 */
#include "garden/SeedMaster.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/World.h"
#include "garden/GardenState.h"
#include "platform/device/Log.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"

namespace knoll {
namespace {

constexpr double kSpendWindow = 0.1;
constexpr int kGiftLow = 1, kGiftEnd = 10;

}  // namespace

Tree FirstGiftSpecies(int draw) {
  // A draw outside the range is pulled to its nearest end, so 0 gives species 1 and 10 gives
  // species 9.
  return static_cast<Tree>(std::clamp(draw, kGiftLow, kGiftEnd - 1));
}

int SeedMaster::HowManySeed(Tree species) {
  const auto& seeds = SeedStatics().all_my_seeds;
  // Looks the species up without creating it, so that asking leaves no zero entry to be saved.
  const auto it = seeds.find(species);
  return it == seeds.end() ? 0 : it->second;
}

void SeedMaster::Created() {
  SeedMasterState& seeds = SeedStatics();
  if (!TakeInstance(*this, seeds.instance)) return;
  try {
    platform::SaveStore& store = *Platform().store;
    if (!store.KeyExists("all_my_seeds")) {
      // Set before the gift, because AddOneSeed saves and Save refuses while this is false.
      seeds.loaded = true;
      platform::Log("赠送一颗种子");
      AddOneSeed(FirstGiftSpecies(Platform().random->Integer(kGiftLow, kGiftEnd)));
    } else {
      seeds.all_my_seeds = store.Load<std::map<Tree, int>>("all_my_seeds");
      // Reached only when the read did not throw. After a failed read it stays false, and Save
      // then leaves the stored seeds untouched.
      seeds.loaded = true;
    }
  } catch (const std::exception& error) {
    platform::Log(std::string("读取种子失败：") + error.what());
  }
}

void SeedMaster::AddOneSeed(Tree species) {
  // A listener of AddSeed that adds another seed while the event runs is turned away, and that
  // seed is not counted.
  if (adding_) return;
  adding_ = true;
  ++SeedStatics().all_my_seeds[species];
  SeedStatics().AddSeed.Raise();
  Save();
  adding_ = false;
}

void SeedMaster::RemoveOneSeed(Tree species) {
  const double now = world().Time().game;
  // Two calls less than 0.1 seconds of game time apart spend one seed, even when they name
  // different species. A negative `lastTime_` means none was spent yet.
  if (lastTime_ >= 0 && now - lastTime_ < kSpendWindow) return;
  auto& seeds = SeedStatics().all_my_seeds;
  const auto it = seeds.find(species);
  if (it != seeds.end()) {
    if (it->second <= 0) return;
    it->second = std::max(it->second - 1, 0);
  }
  Save();
  lastTime_ = now;
}

void SeedMaster::Save() {
  if (!SeedStatics().loaded) {
    platform::Log("种子还没有读取，不保存");
    return;
  }
  try {
    Platform().store->Save("all_my_seeds", SeedStatics().all_my_seeds);
  } catch (const std::exception& error) {
    platform::Log(std::string("保存种子失败：") + error.what());
  }
}

}  // namespace knoll
