#pragma once

#include <functional>
#include <utility>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/UiButton.h"

namespace knoll {

/// What a button of a scene does when it is clicked: the scenes' way of saying which button does what.
/// The call lives as long as the button's object.
class ButtonAction : public Component {
 public:
  explicit ButtonAction(std::function<void()> action) : action_(std::move(action)) {}

  void Created() override {
    if (UiButton* button = object().Get<UiButton>())
      click_ = button->onClick.Subscribe([this] { action_(); });
  }

 private:
  std::function<void()> action_;
  Subscription click_;
};

/// Makes the button do `action` when it is clicked.
inline UiButton& OnClick(UiButton& button, std::function<void()> action) {
  button.object().Add<ButtonAction>(std::move(action));
  return button;
}

}  // namespace knoll
