#pragma once

namespace knoll {

class World;

/// The rest cover over everything of the hill, with its bird or star and its line of minutes, and the
/// component that lays it over the hill when nobody has touched the game for a while.
void BuildRestMode(World& world);

}  // namespace knoll
