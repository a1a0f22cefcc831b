#pragma once

#include "engine/Component.h"
#include "shell/Language.h"

namespace knoll {

/// A button of the language picker.
class SetLanguage : public Component {
 public:
  Language my_langue = Language::none;

  /// The button's press: chooses this button's language.
  void SetMyLangue();
  void Pressed() override { SetMyLangue(); }
};

}  // namespace knoll
