#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "shell/Language.h"

namespace knoll {

/// A button of the language picker.
class SetLanguage : public Component {
 public:
  Language my_langue = Language::none;

  /// The button's press: chooses this button's language.
  void SetMyLangue();
  /// Listens to its object's button.
  void Started() override;

 private:
  Subscription click_;
};

}  // namespace knoll
