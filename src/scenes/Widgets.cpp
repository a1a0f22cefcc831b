#include "scenes/Widgets.h"

#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "shell/ClickSound.h"
#include "shell/UseMenuCsv.h"

namespace knoll::widgets {

Object& Node(World& world, Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
  Object& node = world.Create(name, &parent);
  UiRect& rect = node.Add<UiRect>();
  rect.anchoredPosition = at;
  rect.size = size;
  return node;
}

Object& Fill(World& world, Object& parent, const std::string& name) {
  Object& node = world.Create(name, &parent);
  node.Add<UiRect>().Stretch();
  return node;
}

UiInputField& TypingField(World& world, Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                          glm::vec2 inner, Color paper, float fontSize) {
  Object& field = Node(world, parent, name, at, size);
  field.Add<UiImage>(paper).raycastTarget = true;
  UiInputField& input = field.Add<UiInputField>();
  UiText& typed = Node(world, field, "text", {0, 0}, inner).Add<UiText>();
  typed.fontSize = fontSize;
  typed.color = kInk;
  input.text = &typed;
  return input;
}

Object& Picture(World& world, Object& parent, const std::string& name, std::string_view path, glm::vec2 at,
                glm::vec2 size) {
  Object& node = Node(world, parent, name, at, size);
  UiImage& image = node.Add<UiImage>();
  image.SetSprite(path);
  image.raycastTarget = false;
  if (size == glm::vec2(0, 0)) image.SetNativeSize();
  return node;
}

Object& Panel(World& world, Object& parent, const std::string& name, std::string_view path, glm::vec2 at,
              glm::vec2 size) {
  Object& panel = Picture(world, parent, name, path, at, size);
  panel.Get<UiImage>()->raycastTarget = true;
  return panel;
}

UiText& MenuText(World& world, Object& parent, const std::string& name, const std::string& key, glm::vec2 at,
                 glm::vec2 size, float fontSize) {
  Object& node = Node(world, parent, name, at, size);
  UiText& text = node.Add<UiText>();
  text.fontSize = fontSize;
  text.color = kInk;
  text.align = TextAlign::Center;
  text.verticalAlign = VerticalAlign::Middle;
  UseMenuCsv& menu = node.Add<UseMenuCsv>();
  menu.my_id = key;
  menu.useWhenCn = true;
  return text;
}

UiButton& Button(World& world, Object& parent, const std::string& target, std::string_view picture,
                 glm::vec2 at, glm::vec2 size) {
  Object& node = Node(world, parent, target, at, size);
  node.Add<UiImage>().SetSprite(picture);
  UiButton& button = node.Add<UiButton>();
  button.Name(target);
  node.Add<ClickSound>();
  return button;
}

UiButton& TextButton(World& world, Object& parent, const std::string& target, const std::string& key,
                     glm::vec2 at, glm::vec2 size) {
  UiButton& button = Button(world, parent, target, "Panels/paper", at, size);
  MenuText(world, button.object(), "label", key, {0, 0}, size - glm::vec2(40, 20));
  return button;
}

}  // namespace knoll::widgets
