/*
 * Builds the named UI nodes that the scenes' panels are put together from and hands back the part
 * a caller goes on to adjust. The builders stand on one another: Panel goes through Picture,
 * TextButton through Button and MenuText, PaperField through TypingField, and these place their
 * boxes with Node. A change to Node's placing or to a shared default therefore reaches nearly
 * every widget. Nothing is kept between calls; whatever a caller needs later it must hold itself.
 */
#include "scenes/Widgets.h"

#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "shell/ClickSound.h"
#include "shell/ReadMenuCsv.h"
#include "shell/UseMenuCsv.h"

namespace knoll::widgets {
namespace {

/// A field is a sheet of paper a shade darker than the panel it lies on.
constexpr Color kTintedPaper{0.9f, 0.87f, 0.8f, 1};

}  // namespace

Object& ScreenCanvas(World& world, const std::string& name, int order) {
  Object& canvas = world.Create(name);
  canvas.Add<Canvas>().sortOrder = order;
  canvas.Add<UiRect>().Stretch();
  return canvas;
}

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
  // The sheet, not the lettering, is what a press has to hit, so the whole field answers and not
  // just its words.
  field.Add<UiImage>(paper).raycastTarget = true;
  UiInputField& input = field.Add<UiInputField>();
  UiText& typed = Node(world, field, "text", {0, 0}, inner).Add<UiText>();
  typed.fontSize = fontSize;
  typed.color = kInk;
  // PaperField reaches the typed text through this pointer, so it must be set before the field is
  // returned.
  input.text = &typed;
  return input;
}

UiInputField& PaperField(World& world, Object& parent, const std::string& target, const std::string& hintKey,
                         glm::vec2 at, glm::vec2 size, const PaperFieldLook& look) {
  UiInputField& field = TypingField(world, parent, target, at, size, look.inner, kTintedPaper, look.fontSize);
  Object& node = field.object();
  // The sprite goes on the image that TypingField already tinted, so the paper keeps the darker
  // shade.
  node.Get<UiImage>()->SetSprite("Panels/paper");
  node.Add<Target>(target);
  field.multiLine = look.multiLine;
  // Typed text and hint share this alignment, the inner box and the letter size, so the first
  // letter typed stands where the hint stood.
  const VerticalAlign along = look.multiLine ? VerticalAlign::Top : VerticalAlign::Middle;
  field.text->verticalAlign = along;
  UiText& hint = Node(world, node, "Placeholder", {0, 0}, look.inner).Add<UiText>();
  hint.fontSize = look.fontSize;
  hint.color = look.hintColour;
  hint.verticalAlign = along;
  // An empty key skips the menu table and leaves an empty hint, so the placeholder object exists
  // either way. The words are read once, while the field is built.
  hint.SetText(hintKey.empty() ? "" : ReadMenuCsv::GetContent(hintKey));
  field.placeholder = &hint;
  return field;
}

Object& Picture(World& world, Object& parent, const std::string& name, std::string_view path, glm::vec2 at,
                glm::vec2 size) {
  Object& node = Node(world, parent, name, at, size);
  UiImage& image = node.Add<UiImage>();
  image.SetSprite(path);
  image.raycastTarget = false;
  // The native size comes from the sprite, so this follows SetSprite. Both sides must be zero: a
  // size of 300 by 0 is kept as given.
  if (size == glm::vec2(0, 0)) image.SetNativeSize();
  return node;
}

Object& Panel(World& world, Object& parent, const std::string& name, std::string_view path, glm::vec2 at,
              glm::vec2 size) {
  Object& panel = Picture(world, parent, name, path, at, size);
  // Picture has just let presses through; a panel has to turn them on again.
  panel.Get<UiImage>()->raycastTarget = true;
  return panel;
}

UiText& Lettering(World& world, Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                  float fontSize) {
  UiText& text = Node(world, parent, name, at, size).Add<UiText>();
  text.fontSize = fontSize;
  text.color = kInk;
  text.align = TextAlign::Center;
  text.verticalAlign = VerticalAlign::Middle;
  return text;
}

UiText& MenuText(World& world, Object& parent, const std::string& name, const std::string& key, glm::vec2 at,
                 glm::vec2 size, float fontSize) {
  Object& node = Node(world, parent, name, at, size);
  UiText& text = node.Add<UiText>();
  text.fontSize = fontSize;
  text.color = kInk;
  text.align = TextAlign::Center;
  text.verticalAlign = VerticalAlign::Middle;
  // The key goes to a component on the same object instead of the words being set here. It is
  // assigned after Add, so the component cannot know it while it is being created.
  UseMenuCsv& menu = node.Add<UseMenuCsv>();
  menu.my_id = key;
  menu.useWhenCn = true;
  return text;
}

UiButton& Button(World& world, Object& parent, const std::string& target, std::string_view picture,
                 glm::vec2 at, glm::vec2 size) {
  // The target is the object's name as well as the button's, so a caller can find the button again
  // with FindChild.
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
  // The label is 40 narrower and 20 lower than the button, which leaves 20 at each side and 10
  // above and below: a button of 720 by 140 gets a label of 680 by 120.
  MenuText(world, button.object(), "label", key, {0, 0}, size - glm::vec2(40, 20));
  return button;
}

}  // namespace knoll::widgets
