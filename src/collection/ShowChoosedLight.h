#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "garden/Objects.h"

namespace knoll {

class ShowChoosedLight;
class UiImage;

struct ShowChoosedLightState {
  Ref<ShowChoosedLight> instance;
};

inline ShowChoosedLightState& ShowChoosedLightStatics() {
  return Statics<ShowChoosedLightState>();
}

/// The row of the lights won in the box, one picture a slot.
class ShowChoosedLight : public Component {
 public:
  // Scene data.
  std::vector<Ref<UiImage>> signs;
  std::string star = "Objects/StarLight";
  std::string sun = "Objects/SunLight";
  std::string eclair = "Objects/EclairLight";

  /// The next free slot.
  int index = 0;

  void Created() override;
  void Destroyed() override;

  void Show(Objects obj);
};

}  // namespace knoll
