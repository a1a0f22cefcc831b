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

/// Whether `a` is drawn over `b`: it has a higher layer, or the same layer and a higher order.
bool DrawnOver(DrawOrder a, DrawOrder b);

}  // namespace knoll
