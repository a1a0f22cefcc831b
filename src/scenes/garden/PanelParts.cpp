/*
 * Supplies the building blocks of the garden's panels. Box sets the placement rule that Picture
 * and PictureButton build on, each adding one component to the last, while Label stretches over
 * its parent instead. The two components recompute layout and marks from the objects' active flags
 * in LateStep, so code that shows or hides a child need not tell them.
 */
#include "scenes/garden/PanelParts.h"

#include "scenes/ButtonAction.h"

#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace knoll {

void GridOfShown::LateStep() {
  int index = 0;
  for (Object* child : object().Children()) {
    if (child == whenEmpty || !child->ActiveSelf()) continue;
    UiRect* rect = child->Get<UiRect>();
    if (!rect) continue;
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->pivot = {0.5f, 0.5f};
    // Aims at the cell's centre, with y negative because rows run down from the top. With six
    // columns of 200 by 280, index 7 is column 1, row 1, at (300, -420). columns must not be zero.
    rect->anchoredPosition = {cell.x * (static_cast<float>(index % columns) + 0.5f),
                              -cell.y * (static_cast<float>(index / columns) + 0.5f)};
    ++index;
  }
  // index is now the number of children placed; SetActive is called only when the note's state has
  // to change.
  if (whenEmpty && whenEmpty->ActiveSelf() != (index == 0)) whenEmpty->SetActive(index == 0);
}

void MarkWhileShown::LateStep() {
  if (shown && mark && mark->ActiveSelf() != shown->ActiveSelf()) mark->SetActive(shown->ActiveSelf());
}

Object& Box(World& world, Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
            glm::vec2 size) {
  Object& box = world.Create(name, &parent);
  auto& rect = box.Add<UiRect>();
  rect.anchorMin = rect.anchorMax = anchor;
  // The anchor doubles as the pivot, so anchor {1, 0} with position {-40, 60} puts the box's lower
  // right corner 40 left of and 60 above its parent's.
  rect.pivot = anchor;
  rect.anchoredPosition = position;
  rect.size = size;
  return box;
}

Object& Picture(World& world, Object& parent, const std::string& name, const std::string& path,
                glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  Object& box = Box(world, parent, name, anchor, position, size);
  box.Add<UiImage>().SetSprite(path);
  return box;
}

Object& PictureButton(World& world, Object& parent, const std::string& target, const std::string& path,
                      glm::vec2 anchor, glm::vec2 position, glm::vec2 size, std::function<void()> action) {
  Object& box = Picture(world, parent, target, path, anchor, position, size);
  UiButton& button = box.Add<UiButton>();
  button.Name(target);
  // An empty action leaves the click unbound, so the caller can attach its own.
  if (action) OnClick(button, std::move(action));
  return box;
}

UiText& Label(World& world, Object& parent, const std::string& name, float fontSize) {
  Object& label = world.Create(name, &parent);
  label.Add<UiRect>().Stretch();
  auto& text = label.Add<UiText>();
  text.fontSize = fontSize;
  text.align = TextAlign::Center;
  text.verticalAlign = VerticalAlign::Middle;
  return text;
}

}  // namespace knoll
