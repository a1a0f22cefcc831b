/*
 * Turns pointer events and SetInteractable into a pressed flag and a usable flag, then lets
 * ShowState mirror them in the stateTint of the graphic on the same object.
 */
#include "engine/ui/UiButton.h"

#include "engine/Object.h"
#include "engine/input/Target.h"

namespace knoll {

void UiButton::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Drops a press under way, so that enabling the button again shows the normal tint rather than
  // the pressed one.
  if (!interactable) pressed_ = false;
  ShowState();
}

Target& UiButton::Name(std::string name) {
  if (Target* target = object().Get<Target>()) {
    target->name = std::move(name);
    return *target;
  }
  return object().Add<Target>(std::move(name));
}

void UiButton::PointerDown(const PointerEvent&) {
  if (!interactable_) return;
  pressed_ = true;
  ShowState();
}

void UiButton::PointerUp(const PointerEvent&) {
  pressed_ = false;
  ShowState();
}

void UiButton::Click(const PointerEvent&) {
  if (interactable_ && IsActive()) onClick.Raise();
}

void UiButton::Deactivated() {
  pressed_ = false;
  ShowState();
}

void UiButton::ShowState() {
  UiGraphic* graphic = object().Get<UiGraphic>();
  if (!graphic) return;
  graphic->stateTint = !interactable_ ? disabledTint : pressed_ ? pressedTint : normalTint;
}

}  // namespace knoll
