#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class UiText;

/// The version label: "version " and the game's version.
class VersionNum : public Component {
 public:
  std::string version = KNOLL_VERSION;
  /// Its own text when not set.
  Ref<UiText> text;

  void Started() override;
};

}  // namespace knoll
