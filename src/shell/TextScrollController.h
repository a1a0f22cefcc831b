#pragma once

#include <string_view>

#include "engine/Component.h"

namespace knoll {

class Pinch;
class UiRect;
class UiText;

/// A text box that scrolls up and down with its pinch when its text is taller than the box.
class TextScrollController : public Component {
 public:
  float originHeight = 0;
  bool needScroll = false;

  void Started() override;
  void UpdateContentText(std::string_view newText);

 private:
  void Take();

  Pinch* pinch_ = nullptr;
  UiText* contentText_ = nullptr;
  UiRect* rectTransform_ = nullptr;
};

}  // namespace knoll
