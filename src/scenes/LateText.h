#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UiText.h"

namespace knoll {

/// Letters its object's text when the scene has started, once the tables are read: for the texts that do
/// not follow the language of the run (the language picker, shown before any language is chosen).
class LateText : public Component {
 public:
  explicit LateText(std::function<std::string()> text) : text_(std::move(text)) {}

  void Started() override {
    if (UiText* text = object().Get<UiText>()) text->SetText(text_());
  }

 private:
  std::function<std::string()> text_;
};

}  // namespace knoll
