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

}  // namespace knoll
