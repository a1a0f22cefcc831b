#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

/// Where an interface part that lies low on the screen stands beside the seed panel: in its own place
/// while the panel is shut, above the panel while it stands open, above the buttons left at the foot while
/// it is slid away for a sowing or a lengthening.
enum class AsidePlace { own, open, slid };

AsidePlace PlaceBesideSeedPanel(bool seedTime, bool stopSlide);

/// A shift from the part's own place, in canvas pixels, and a scale about the part's middle.
struct AsidePlacement {
  glm::vec2 shift{0, 0};
  float scale = 1;
};

/// Keeps `part` (a holder of interface objects, such as the merchant's words) clear of the seed panel.
class SeedPanelAside : public Component {
 public:
  Ref<Object> part;
  AsidePlacement open;
  AsidePlacement slid;

  void LateStep() override;

 private:
  AsidePlace place_ = AsidePlace::own;
  glm::vec2 origin_{0, 0};
};

}  // namespace knoll
