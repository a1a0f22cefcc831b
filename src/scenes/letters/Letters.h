#pragma once

namespace knoll {

class Object;
class World;

/// The letters of the hill: the letter button, the paper a letter is typed on, the greeting of a new
/// animal, and the three books of the house menu (letters, animal notes, plants).
void BuildLetters(World& world, Object& houseMenu);

}  // namespace knoll
