#include "garden/PlantPlacing.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/store/DeviceClock.h"
#include "shell/EntreScene.h"

namespace knoll {
namespace {

// Lower plants stand in front of higher ones on the same layer.
constexpr float kOrderPerUnit = 100;
constexpr int kOrderBase = 10000;

}  // namespace

void PutOnLayer(Object& plant, SpriteRenderer* own, int layerValue) {
  const std::string_view layer = SortingLayerName(layerValue);
  if (Object* parent = plant.world().Find(layer)) plant.SetParent(parent);
  if (!own) return;
  own->sortingLayer = layerValue;
  own->sortingOrder = kOrderBase - static_cast<int>(plant.Position().y * kOrderPerUnit);
  for (SpriteRenderer* part : plant.GetAllInChildren<SpriteRenderer>(true)) {
    if (part == own) continue;
    const int offset = part->sortingOrder;
    part->sortingLayer = layerValue;
    part->sortingOrder = own->sortingOrder + offset;
  }
}

platform::DateTime AgeingNow() {
  return EntreScene::WrongTime() ? EntreStatics().lastRealTime : Platform().clock->LocalNow();
}

}  // namespace knoll
