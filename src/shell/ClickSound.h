#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace knoll {

/// A button that clicks through the sound pool when it is pressed.
class ClickSound : public Component {
 public:
  std::vector<std::string> sound{"Sound/click-1", "Sound/click-2"};
  float volume = 1;

  void Play();
  void Pressed() override { Play(); }
};

}  // namespace knoll
