/*
 * Sets where a plant is drawn, which time it ages by, and how it leaves the hill. LeaveHill works
 * through timers on the plant itself, so the order of its delays matters.
 */
#include "garden/PlantPlacing.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/Random.h"
#include "shell/EntreScene.h"

namespace knoll {
namespace {

// Lower plants stand in front of higher ones on the same layer.
constexpr float kOrderPerUnit = 100;
constexpr int kOrderBase = 10000;

constexpr float kLeaveDelayLow = 5, kLeaveDelayHigh = 6;
constexpr double kDestroyDelay = 5;
constexpr double kSaveLeaveDelay = 8;

}  // namespace

void PutOnLayer(Object& plant, SpriteRenderer* own, int layerValue) {
  const std::string_view layer = SortingLayerName(layerValue);
  if (Object* parent = plant.world().Find(layer)) plant.SetParent(parent);
  if (!own) return;
  own->sortingLayer = layerValue;
  // A plant at y 2.5 gets 10000 - 250 = 9750, and one at y -1 gets 10100 and is drawn over it.
  own->sortingOrder = kOrderBase - static_cast<int>(plant.Position().y * kOrderPerUnit);
  for (SpriteRenderer* part : plant.GetAllInChildren<SpriteRenderer>(true)) {
    if (part == own) continue;
    // The picture's present order is taken as its offset, so 2 becomes 9752 beside 9750. A second
    // call on the same plant would add the base again.
    const int offset = part->sortingOrder;
    part->sortingLayer = layerValue;
    part->sortingOrder = own->sortingOrder + offset;
  }
}

platform::DateTime AgeingNow() {
  return EntreScene::WrongTime() ? EntreStatics().lastRealTime : Platform().clock->LocalNow();
}

void LeaveHill(Component& plant, std::function<bool()> drop, std::function<void()> save) {
  plant.object().SetActive(false);
  plant.Later("leave", Platform().random->Real(kLeaveDelayLow, kLeaveDelayHigh), [&plant, drop] {
    if (EntreStatics().neighbor || !drop()) return;
    plant.Later("destroy", kDestroyDelay, [&plant] { plant.world().Destroy(plant.object()); });
  });
  // 8 s falls after the drop, at 6 s at the latest, and before the destruction, at 10 s at the
  // earliest, which would take the plant away.
  plant.Later("saveLeave", kSaveLeaveDelay, std::move(save));
}

}  // namespace knoll
