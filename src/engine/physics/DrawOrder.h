#pragma once

namespace knoll {

class Object;

/// Where an object is drawn among the others: its sorting layer, then its order within the layer.
struct DrawOrder {
  int layer = 0;
  int order = 0;
};

/// The drawing place of the object's sprite; an object without one counts as layer 0, order 0.
DrawOrder DrawOrderOf(const Object& object);

}  // namespace knoll
