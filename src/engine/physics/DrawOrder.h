#pragma once

namespace knoll {

class Object;

/// Where an object is drawn among the others: by its sorting layer, then its order within the layer, then
/// the making of its sprite, later ones over earlier ones.
struct DrawOrder {
  int layer = 0;
  int order = 0;
  unsigned long long made = 0;
};

/// The drawing place of the object's sprite; an object without one counts as drawn first of all.
DrawOrder DrawOrderOf(const Object& object);

/// Whether `a` is drawn over `b`.
bool DrawnOver(DrawOrder a, DrawOrder b);

}  // namespace knoll
