#include "garden/WaterNone.h"

#include "engine/Object.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"

namespace knoll {

void WaterNone::Activated() {
  onChange_ = ObjectStatics().ObjectsChange.Subscribe([this] { Check(); });
  Check();
}

void WaterNone::Deactivated() {
  onChange_.Reset();
}

void WaterNone::Check() {
  if (ObjectsMaster::GetAmount(Objects::Water) <= 0) object().SetActive(false);
}

void Water_ShowSong::Created() {
  // It listens for its whole life, so that songs gathered while it is hidden bring it back.
  onChange_ = ObjectStatics().ObjectsChange.Subscribe([this] {
    if (enough || ObjectsMaster::GetAmount(Objects::BirdSongs) < kSongsPerLengthening) return;
    enough = true;
    object().SetActive(true);
  });
}

void Water_ShowSong::Activated() {
  enough = ObjectsMaster::GetAmount(Objects::BirdSongs) >= kSongsPerLengthening;
  if (!enough) object().SetActive(false);
}

}  // namespace knoll
