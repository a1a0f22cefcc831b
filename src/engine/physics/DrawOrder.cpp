#include "engine/physics/DrawOrder.h"

namespace knoll {

// Sprites do not carry a sorting layer yet, so every object is drawn at the bottom place.
DrawOrder DrawOrderOf(const Object& /*object*/) {
  return {};
}

bool DrawnOver(DrawOrder a, DrawOrder b) {
  return a.layer != b.layer ? a.layer > b.layer : a.order > b.order;
}

}  // namespace knoll
