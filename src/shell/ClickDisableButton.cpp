/*
 * Turns the button off on a click and on again at each activation, with `disable` remembering the
 * click in between.
 */
#include "shell/ClickDisableButton.h"

#include "engine/Object.h"
#include "engine/ui/UiButton.h"

namespace knoll {

void ClickDisableButton::Created() {
  button_ = object().Get<UiButton>();
  if (!button_) return;
  onClick_ = button_->onClick.Subscribe([this] {
    disable = true;
    button_->SetEnabled(false);
  });
}

void ClickDisableButton::Activated() {
  disable = false;
  if (button_) button_->SetEnabled(true);
}

// Undoes any other code that enables the button again after the click.
void ClickDisableButton::Step() {
  if (disable && button_ && button_->IsEnabled()) button_->SetEnabled(false);
}

}  // namespace knoll
