/*
 * Keeps the shared counts of collectables, and loads, caps, spends and saves them. Additions go
 * through AddWithCaps, except in AddObject_Nolimit, and removals go through Spend. Changes that
 * are to be kept end in SaveObject, which writes the whole map and then raises ObjectsChange.
 * Started must have loaded the counts before anything is written to the store.
 */
#include "garden/ObjectsMaster.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "garden/GardenState.h"
#include "platform/device/Log.h"
#include "platform/store/SaveStore.h"
#include "shell/SoundMaster.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr double kSpendWindow = 0.1;

int CountHeld(Objects kind) {
  const auto& counts = ObjectStatics().all_my_objects;
  const auto it = counts.find(kind);
  return it == counts.end() ? 0 : it->second;
}

// Takes what is there when less than n is held: 3 held and 5 asked leaves 0 and still returns
// true. A caller with a fixed price has to check the amount first. The entry stays in the map at
// 0.
bool Spend(Objects kind, int n) {
  auto& counts = ObjectStatics().all_my_objects;
  const auto it = counts.find(kind);
  if (it == counts.end() || it->second <= 0) return false;
  it->second = std::max(it->second - n, 0);
  return true;
}

}  // namespace

ObjectAddition AddWithCaps(std::map<Objects, int>& counts, Objects kind, int n) {
  ObjectAddition addition{false, kind, n, false};
  if (n <= 0) return {true, kind, 0, false};
  const auto it = counts.find(kind);
  if (it == counts.end()) {
    counts[kind] = n;
    return addition;
  }
  if (kind == Objects::BirdSongs && it->second >= kMaxBirdSongs) return {true, kind, 0, true};
  if (kind == Objects::StarNote && it->second > kStarNoteRefusedAbove) return {true, kind, 0, false};
  // With 97 hearts held, adding 3 would make 100, so hearts become 99 and all 3 go to bird songs,
  // not only the surplus. The changed kind in the result tells the caller which count grew.
  if (kind == Objects::FruitHeart && it->second + n >= kMaxFruitHearts) {
    it->second = kMaxFruitHearts;
    addition.kind = Objects::BirdSongs;
  }
  counts[addition.kind] += n;
  return addition;
}

int ObjectsMaster::GetAmount(Objects kind) {
  return CountHeld(kind);
}

bool ObjectsMaster::EnoughObject(Objects kind, int n) {
  const auto& counts = ObjectStatics().all_my_objects;
  const auto it = counts.find(kind);
  return it != counts.end() && it->second >= n;
}

void ObjectsMaster::Started() {
  ObjectsMasterState& objects = ObjectStatics();
  // A second master stops here, before it can load the saved counts over those in use.
  if (!TakeInstance(*this, objects.instance)) return;
  try {
    platform::SaveStore& store = *Platform().store;
    if (store.KeyExists("all_my_objects"))
      objects.all_my_objects = store.Load<std::map<Objects, int>>("all_my_objects");
    // Also reached when the key is absent, so a first run may save. A failed load skips it, and
    // SaveObject then leaves the stored counts alone.
    objects.loaded = true;
  } catch (const std::exception& error) {
    platform::Log(std::string("读取物品失败：") + error.what());
  }
}

void ObjectsMaster::AddSomeObjectNoSave(Objects kind, int n) {
  if (n <= 0) return;
  const ObjectAddition addition = AddWithCaps(ObjectStatics().all_my_objects, kind, n);
  if (addition.refused) {
    // The flag keeps the tip from showing again with every further refused song.
    if (addition.songsFull && !tip9999) {
      tip9999 = true;
      Tip_Disposable::ShowMenucsv("t_max9999");
    }
    return;
  }
  if (addition.kind == Objects::SunLight || addition.kind == Objects::StarLight ||
      addition.kind == Objects::EclairLight) {
    ShowGainedLight(addition.kind);
    PlayFrog();
  }
  // Saves at once when songs reach the cap, even on the path that otherwise leaves saving to the
  // caller. Testing the resulting kind covers songs that came from surplus hearts too.
  if (addition.kind == Objects::BirdSongs && CountHeld(Objects::BirdSongs) >= kMaxBirdSongs) SaveObject();
}

void ObjectsMaster::ShowGainedLight(Objects light) {
  if (!gotLightBottle_tip) return;
  if (auto* image = gotLightBottle_tip->Get<UiImage>())
    image->SetSprite(light == Objects::SunLight    ? "Objects/SunLight"
                     : light == Objects::StarLight ? "Objects/StarLight"
                                                   : "Objects/EclairLight");
  // Showing it again starts its fade over, so two lights in a row show twice.
  gotLightBottle_tip->SetActive(false);
  gotLightBottle_tip->SetActive(true);
}

void ObjectsMaster::AddSomeObject(Objects kind, int n) {
  AddSomeObjectNoSave(kind, n);
  SaveObject();
}

void ObjectsMaster::AddObject(Objects kind) {
  AddSomeObject(kind, 1);
}

void ObjectsMaster::AddObject_Nolimit(Objects kind, int n) {
  ObjectStatics().all_my_objects[kind] += n;
  SaveObject();
}

void ObjectsMaster::RemoveSomeObject(Objects kind, int n) {
  const double now = world().Time().game;
  // Two calls at 5.00 and 5.05 s spend once, because the second is inside the 0.1 s window.
  // RemoveObject keeps its own time, so neither method blocks the other.
  if (n <= 0 || (lastTime1_ >= 0 && now - lastTime1_ < kSpendWindow)) return;
  if (Spend(kind, n)) SaveObject();
  lastTime1_ = now;
}

void ObjectsMaster::RemoveObject(Objects kind) {
  const double now = world().Time().game;
  if ((lastTime_ >= 0 && now - lastTime_ < kSpendWindow) || ObjectStatics().beUsedObject == Objects::none)
    return;
  if (Spend(kind, kind == Objects::BirdSongs ? kSongsPerLengthening : 1)) SaveObject();
  // Set even when nothing was held, so a failed attempt starts the window as well.
  lastTime_ = now;
}

void ObjectsMaster::PlayFrog() {
  constexpr float kVolume = 0.5f;
  SoundMaster::PlayAudio(kVolume, {addObjectSound});
}

void ObjectsMaster::SaveObject() {
  ObjectsMasterState& objects = ObjectStatics();
  if (!objects.loaded) {
    platform::Log("物品还没有读取，不保存");
  } else {
    try {
      Platform().store->Save("all_my_objects", objects.all_my_objects);
    } catch (const std::exception& error) {
      platform::Log(std::string("保存物品失败：") + error.what());
    }
  }
  // Raised whether or not the save went through, since the counts in memory may have changed and
  // the views show those.
  objects.ObjectsChange.Raise();
}

}  // namespace knoll
