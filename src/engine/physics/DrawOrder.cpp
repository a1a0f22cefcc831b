#include "engine/physics/DrawOrder.h"

namespace knoll {

// Sprites do not carry a sorting layer yet, so every object is drawn at the bottom place.
DrawOrder DrawOrderOf(const Object& /*object*/) {
  return {};
}

}  // namespace knoll
