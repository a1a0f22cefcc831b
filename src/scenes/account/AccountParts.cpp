#include "scenes/account/AccountParts.h"

#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "scenes/Widgets.h"
#include "shell/ReadMenuCsv.h"

namespace knoll::account {
namespace {

/// A field is a sheet of paper a shade darker than the panel it lies on.
constexpr Color kFieldTint{0.9f, 0.87f, 0.8f, 1};
constexpr float kInset = 30;
constexpr float kFieldTextShare = 0.42f;

UiText& Inner(World& world, Object& field, const std::string& name, glm::vec2 size, Color colour) {
  Object& node = widgets::Node(world, field, name, {0, 0}, size - glm::vec2(2 * kInset, 10));
  UiText& text = node.Add<UiText>();
  text.fontSize = size.y * kFieldTextShare;
  text.color = colour;
  text.verticalAlign = VerticalAlign::Middle;
  return text;
}

}  // namespace

UiInputField& Field(World& world, Object& parent, const std::string& target,
                    const std::string& placeholderKey, glm::vec2 at, glm::vec2 size) {
  Object& node = widgets::Node(world, parent, target, at, size);
  UiImage& back = node.Add<UiImage>();
  back.SetSprite("Panels/paper");
  back.color = kFieldTint;
  UiInputField& field = node.Add<UiInputField>();
  node.Add<Target>(target);
  field.text = &Inner(world, node, "Text", size, widgets::kInk);
  field.placeholder = &Inner(world, node, "Placeholder", size, widgets::kInk.WithAlpha(0.45f));
  field.placeholder->SetText(placeholderKey.empty() ? "" : ReadMenuCsv::GetContent(placeholderKey));
  return field;
}

UiText& Line(World& world, Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
             float fontSize) {
  Object& node = widgets::Node(world, parent, name, at, size);
  UiText& text = node.Add<UiText>();
  text.fontSize = fontSize;
  text.color = widgets::kInk;
  text.align = TextAlign::Center;
  text.verticalAlign = VerticalAlign::Middle;
  return text;
}

}  // namespace knoll::account
