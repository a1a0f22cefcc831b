#pragma once

#include <glm/glm.hpp>

namespace knoll {

class Object;
class World;

/// The comments of a neighbour's hill: the pigeon button at the foot of the screen and the panel it opens,
/// which pages through the host's comments and takes the visitor's own.
void BuildCommentPanel(World& world, Object& hud, Object& panels);

/// The pigeon post of the own hill: the pigeon below the house that brings the comments, and its mail.
void BuildMailPanel(World& world);

/// The player's own words to mask, opened from the settings by a button at `at` on `paper`.
void BuildWordListPanel(World& world, Object& canvas, Object& paper, glm::vec2 at);

}  // namespace knoll
