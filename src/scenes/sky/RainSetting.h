#pragma once

namespace knoll {

class Object;
class World;

/// The settings row of how much rain, snow and petals fall: a label, a button for less, a drop for each step
/// and a button for more, centred on the height `y` of the panel's paper.
void BuildRainSetting(World& world, Object& paper, float y);

}  // namespace knoll
