#include "scenes/panels/PanelParts.h"

#include "engine/input/Target.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "shell/ClickSound.h"
#include "shell/GestureOffObject.h"
#include "shell/UseMenuCsv.h"

namespace knoll::panel {
namespace {

// A pill's label fills this share of its height.
constexpr float kLabelShare = 0.4f;
constexpr Color kVeil{0.12f, 0.1f, 0.08f, 0.45f};

}  // namespace

Object& Place(World& world, Object& parent, std::string name, glm::vec2 position, glm::vec2 size) {
  Object& object = world.Create(std::move(name), &parent);
  UiRect& rect = object.Add<UiRect>();
  rect.anchoredPosition = position;
  rect.size = size;
  return object;
}

Object& Picture(World& world, Object& parent, std::string name, std::string_view sprite, glm::vec2 position,
                glm::vec2 size) {
  Object& object = Place(world, parent, std::move(name), position, size);
  UiImage& image = object.Add<UiImage>();
  image.SetSprite(sprite);
  return object;
}

UiText& Label(World& world, Object& parent, std::string_view key, glm::vec2 position, glm::vec2 size,
              float fontSize, Color colour) {
  Object& object = Place(world, parent, std::string(key), position, size);
  UiText& text = object.Add<UiText>();
  text.fontSize = fontSize;
  text.color = colour;
  text.align = TextAlign::Center;
  text.verticalAlign = VerticalAlign::Middle;
  UseMenuCsv& menu = object.Add<UseMenuCsv>();
  menu.my_id = std::string(key);
  menu.useWhenCn = true;
  return text;
}

UiButton& Button(World& world, Object& parent, std::string target, std::string_view sprite,
                 glm::vec2 position, float side) {
  Object& object = Picture(world, parent, target, sprite, position, {side, side});
  UiButton& button = object.Add<UiButton>();
  button.Name(std::move(target));
  object.Add<ClickSound>();
  return button;
}

UiButton& TextButton(World& world, Object& parent, std::string target, std::string_view key,
                     glm::vec2 position, glm::vec2 size, Color tint) {
  Object& object = Picture(world, parent, target, "Panels/toast", position, size);
  object.Get<UiImage>()->color = tint;
  UiButton& button = object.Add<UiButton>();
  button.Name(std::move(target));
  object.Add<ClickSound>();
  UiText& label = Label(world, object, key, {0, 0}, size, size.y * kLabelShare, kCream);
  label.raycastTarget = false;
  return button;
}

void ClickCall::Created() {
  if (UiButton* button = object().Get<UiButton>()) clicked_ = button->onClick.Subscribe([this] { call(); });
}

void OnClick(UiButton& button, std::function<void()> call) {
  button.object().Add<ClickCall>(std::move(call));
}

void Hides(UiButton& button, Object& panel) {
  OnClick(button, [shown = Ref<Object>(&panel)] {
    if (shown) shown->SetActive(false);
  });
}

Object& Modal(World& world, Object& canvas, std::string name, bool closable) {
  Object& veil = world.Create(std::move(name), &canvas);
  veil.Add<UiRect>().Stretch();
  veil.Add<UiImage>(kVeil);
  if (closable) veil.Add<GestureOffObject>();
  veil.SetActive(false);
  return veil;
}

}  // namespace knoll::panel
