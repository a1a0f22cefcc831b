#pragma once

#include <string>

#include <glm/glm.hpp>

namespace knoll {

class Egret;
class Object;
class World;
class Yelu;

/// The messenger egret on its perch, which stands at `perch`; it rests first at `right` or `left`. A finger
/// reaches it as `egret`.
Egret& BuildEgret(World& world, glm::vec3 perch, glm::vec3 right, glm::vec3 left, bool backHome);

/// A pigeon on the path below the house, which a finger reaches as `target`.
Object& BuildPathPigeon(World& world, const std::string& name, const std::string& target);

/// The rock bird of a neighbour's hill, which lands on its rock at `rock` and waits off the hill before. A
/// finger reaches it as `rock-bird`.
Yelu& BuildRockBird(World& world, glm::vec3 rock, glm::vec3 right, glm::vec3 left);

}  // namespace knoll
