#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class PageControl;

/// While it is shown, its paged panel turns no pages.
class Pause_PageControl : public Component {
 public:
  Ref<PageControl> pageControl;

  void Activated() override;
  void Deactivated() override;
};

}  // namespace knoll
