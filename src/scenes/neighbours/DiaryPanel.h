#pragma once

namespace knoll {

class Object;
class World;

/// The pigeon of a neighbour's hill and the diary page it brings, with its like and report buttons.
void BuildDiaryPanel(World& world, Object& canvas);

}  // namespace knoll
