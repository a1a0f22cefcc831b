#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class Object;

/// The pigeon on the own hill that brings the comments: a double tap opens its mail.
class PigeonSms : public Component {
 public:
  /// Two presses this close together are a double tap.
  static constexpr double kDoubleTapSeconds = 0.3;

  Ref<Object> sms;
  double lastTime = -1;

  void Started() override;
  void Pressed() override;
};

}  // namespace knoll
