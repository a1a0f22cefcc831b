#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class UiText;

/// The notice that the client is too old to play online; the start-up controller sends "NeedUpdate".
class CannotBoardingTip : public Component {
 public:
  /// The text that shows the notice; the object's own when unset.
  Ref<UiText> text;

  bool Received(std::string_view message) override;
  void NeedUpdate();
};

}  // namespace knoll
