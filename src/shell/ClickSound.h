#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace knoll {

/// A button that clicks through the sound pool when it is pressed.
class ClickSound : public Component {
 public:
  std::vector<std::string> sound{"Sound/click-1", "Sound/click-2"};
  float volume = 1;

  void Play();
  /// Listens to its object's button.
  void Started() override;

 private:
  Subscription click_;
};

}  // namespace knoll
