#pragma once

namespace knoll {

class Object;
class World;

/// The strip at the foot of the hill that says time is not trusted, and keeps asking for the clock.
void BuildOfflineSign(World& world, Object& canvas);

}  // namespace knoll
