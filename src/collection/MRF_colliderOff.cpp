/*
 * Switches the object's collider off when the seed panel opens and on again when it closes,
 * through two subscriptions held from start to destruction.
 */
#include "collection/MRF_colliderOff.h"

#include "engine/Object.h"
#include "engine/physics/Collider.h"
#include "garden/GardenState.h"

namespace knoll {

void MRF_colliderOff::Started() {
  c = object().Get<Collider>();
  on_ = SeedPanelStatics().SeedPanelOn.Subscribe([this] {
    if (c) c->SetEnabled(false);
  });
  off_ = SeedPanelStatics().SeedPanelOff.Subscribe([this] {
    if (c) c->SetEnabled(true);
  });
}

void MRF_colliderOff::Destroyed() {
  on_.Reset();
  off_.Reset();
}

}  // namespace knoll
