#pragma once

namespace knoll {

class Object;
class World;

/// The story of the day and its comment wall, a panel that the house menu opens.
void BuildStory(World& world, Object& houseMenu);

}  // namespace knoll
