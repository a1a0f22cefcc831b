#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/World.h"

namespace knoll {

class UiText;

struct DebugShowState {
  Ref<UiText> show;
};

/// A log on the screen of a test scene: the newest line first.
class DebugShow : public Component {
 public:
  Ref<UiText> text;

  void Started() override;
  /// Writes the line to the log, and in front of the screen's log when there is one.
  static void Log(std::string_view debug);
};

}  // namespace knoll
