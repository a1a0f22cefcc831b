/*
 * Blocks the button at each activation and lets a named timer free it.
 */
#include "shell/DelayButton.h"

#include "engine/Object.h"
#include "engine/ui/UiButton.h"

namespace knoll {

void DelayButton::Activated() {
  auto* button = object().Get<UiButton>();
  if (!button) return;
  button->SetInteractable(false);
  // A timer left from an earlier showing would end the new wait too soon.
  CancelLater("Allow");
  Later("Allow", kDelay, [this] {
    if (auto* again = object().Get<UiButton>()) again->SetInteractable(true);
  });
}

}  // namespace knoll
