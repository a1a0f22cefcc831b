/*
 * Turns the catchpop flag into a save of the objects, either on a frame that divides by 1001 or
 * when the component is destroyed. Both paths clear the flag and keep the saved song count in pop.
 */
#include "garden/AddPop.h"

#include "engine/World.h"
#include "garden/ObjectsMaster.h"
#include "garden/PopState.h"

namespace knoll {
namespace {

constexpr long long kSaveEveryFrames = 1001;

}  // namespace

void AddPop::LateStep() {
  AddPopState& pending = Statics<AddPopState>();
  if (!pending.catchpop || world().Time().frame % kSaveEveryFrames != 0) return;
  pending.catchpop = false;
  const int songs = ObjectsMaster::GetAmount(Objects::BirdSongs);
  // An unchanged count since the last save here needs no write.
  if (songs == pending.pop) return;
  ObjectsMaster::SaveObject();
  pending.pop = songs;
  Statics<SongPopState>().last_collect_time = static_cast<float>(world().Time().game);
}

void AddPop::Destroyed() {
  // Songs collected within the last few seconds would otherwise be lost with the scene.
  AddPopState& pending = Statics<AddPopState>();
  if (!pending.catchpop) return;
  pending.catchpop = false;
  ObjectsMaster::SaveObject();
  pending.pop = ObjectsMaster::GetAmount(Objects::BirdSongs);
}

}  // namespace knoll
