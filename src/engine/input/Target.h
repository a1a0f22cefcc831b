#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace knoll {

class World;

/// Names a place that a finger can reach: the centre of its object's rectangle in the interface, or its
/// object's position in the world as the main camera sees it.
class Target : public Component {
 public:
  Target() = default;
  explicit Target(std::string targetName) : name(std::move(targetName)) {}

  std::string name;

  /// Where a finger would press it, in device pixels (top left, y down).
  glm::vec2 DevicePosition() const;
  /// Whether its object lies in the interface rather than the world.
  bool InInterface() const;
};

/// A target that a finger can reach now: active, on the screen, and not covered, so that a press at its
/// place goes to its own object (or one below it).
struct ReachableTarget {
  std::string name;
  glm::vec2 device;  // device pixels, top left, y down
  Target* target;
};

/// Every reachable target of the world, in the order of the hierarchy.
std::vector<ReachableTarget> ReachableTargets(World& world);

/// The first reachable target of that name, or null.
const Target* FindReachable(World& world, std::string_view name, glm::vec2* device = nullptr);

}  // namespace knoll
