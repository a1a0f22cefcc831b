#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

/// A button that closes other panels; a sideways swipe may close them too while it is shown.
class CloseTheOther : public Component {
 public:
  std::vector<Ref<Object>> beCloseWhenClickThis;
  bool closeObjectsWhenSlide = false;

  void Started() override;
  void Activated() override;
  void Deactivated() override;
  void CloseThem();

 private:
  Subscription onClick_, onRight_, onLeft_;
};

}  // namespace knoll
