#pragma once

#include "engine/Component.h"

namespace knoll {

/// In English only: a font size of its own for its text.
class LangueText : public Component {
 public:
  int fontSize_abc = -1;

  void Started() override;
};

}  // namespace knoll
