#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"

namespace knoll {

class UiText;
class World;

/// Lays the shown children out in rows from the top left, so that hidden ones leave no gaps. The child
/// `whenEmpty`, when given, is left out of the rows and shows only while no other child does.
class GridOfShown : public Component {
 public:
  GridOfShown(int perRow, glm::vec2 cellSize) : columns(perRow), cell(cellSize) {}
  int columns;
  glm::vec2 cell;
  Object* whenEmpty = nullptr;
  void LateStep() override;
};

/// Shows `mark` while `shown` is active: the mark of the tab whose page is open.
class MarkWhileShown : public Component {
 public:
  Object* shown = nullptr;
  Object* mark = nullptr;
  void LateStep() override;
};

/// A rectangle of the interface under `parent`.
Object& Box(World& world, Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
            glm::vec2 size);
/// A picture under `parent`, filling a box.
Object& Picture(World& world, Object& parent, const std::string& name, const std::string& path,
                glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
/// A button showing a picture, named as a place a finger can reach, that runs the action (when it has one).
Object& PictureButton(World& world, Object& parent, const std::string& target, const std::string& path,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size, std::function<void()> action);
/// A text filling its parent, centred.
UiText& Label(World& world, Object& parent, const std::string& name, float fontSize);

}  // namespace knoll
