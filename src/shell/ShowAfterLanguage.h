#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

/// Keeps an object hidden until the run has a language, for a control whose words would be blank while the
/// language picker still asks.
class ShowAfterLanguage : public Component {
 public:
  Ref<Object> shown;

  void LateStep() override;
};

}  // namespace knoll
