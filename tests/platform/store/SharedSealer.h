#pragma once

#include "platform/store/Sealer.h"

namespace knoll::platform {

/// One sealer for every test of the program, so that the key is derived once, as in a run.
inline const Sealer& SharedSealer() {
  static const Sealer sealer("testword");
  return sealer;
}

}  // namespace knoll::platform
