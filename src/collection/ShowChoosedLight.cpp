/*
 * Each call to Show takes the next slot of the row, gives it the picture of the light and reveals
 * it, until the slots run out.
 */
#include "collection/ShowChoosedLight.h"

#include "engine/Object.h"
#include "engine/ui/UiImage.h"
#include "garden/GardenState.h"

namespace knoll {

void ShowChoosedLight::Created() {
  TakeInstance(*this, ShowChoosedLightStatics().instance);
}

void ShowChoosedLight::Destroyed() {
  if (ShowChoosedLightStatics().instance.get() == this) ShowChoosedLightStatics().instance = nullptr;
}

void ShowChoosedLight::Show(Objects obj) {
  if (index >= static_cast<int>(signs.size())) return;
  // The index moves on before the slot is tested, so an unset slot is passed over and the next
  // light goes to the one after it.
  const Ref<UiImage>& slot = signs[static_cast<std::size_t>(index++)];
  if (!slot) return;
  slot->SetSprite(obj == Objects::SunLight ? sun : obj == Objects::EclairLight ? eclair : star);
  slot->color = Color::White();
  slot->object().SetActive(true);
}

}  // namespace knoll
