#pragma once

namespace knoll {

class Object;
class World;

/// The scene's toast: one box on paper that sizes itself to its text and fades away.
void BuildToast(World& world, Object& canvas);

}  // namespace knoll
