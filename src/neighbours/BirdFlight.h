#pragma once

#include <glm/glm.hpp>

namespace knoll {

class Component;
class SpriteRenderer;

/// A press that began this frame within reach of a bird: a squared distance in the world of at most this.
inline constexpr float kBirdReach = 0.5f;
/// Two presses closer together than this are a double tap.
inline constexpr double kDoubleTapSeconds = 0.3;

/// Whether a press began this frame close enough to the point, measured in the world as the main camera sees
/// it and without depth.
bool PressedNear(Component& component, glm::vec3 point, float squaredReach);

/// Shows the bird's picture for its state: standing, or one of its two wing beats.
void ShowWings(SpriteRenderer& sprite, const char* bird, bool flying, bool wingsUp);

}  // namespace knoll
