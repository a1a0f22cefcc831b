#include "scenes/panels/PanelParts.h"

#include "scenes/ButtonAction.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "shell/GestureOffObject.h"
#include "shell/StopMoveCamera.h"
#include "shell/UseMenuCsv.h"

namespace knoll::panel {
namespace {

// A pill's label fills this share of its height.
constexpr float kLabelShare = 0.4f;
constexpr Color kVeil{0.12f, 0.1f, 0.08f, 0.45f};

}  // namespace

UiText& Label(World& world, Object& parent, const std::string& key, glm::vec2 position, glm::vec2 size,
              float fontSize, Color colour) {
  UiText& text = widgets::MenuText(world, parent, key, key, position, size, fontSize);
  text.color = colour;
  // A panel that begins hidden has its words from the frame it first shows, not one frame later.
  text.object().Get<UseMenuCsv>()->startSet = false;
  return text;
}

UiButton& TextButton(World& world, Object& parent, const std::string& target, const std::string& key,
                     glm::vec2 position, glm::vec2 size, Color tint) {
  UiButton& button = widgets::Button(world, parent, target, "Panels/toast", position, size);
  button.object().Get<UiImage>()->color = tint;
  Label(world, button.object(), key, {0, 0}, size, size.y * kLabelShare, kCream);
  return button;
}

void Hides(UiButton& button, Object& panel) {
  OnClick(button, [shown = Ref<Object>(&panel)] {
    if (shown) shown->SetActive(false);
  });
}

Object& Modal(World& world, Object& canvas, const std::string& name, bool closable) {
  Object& veil = widgets::Fill(world, canvas, name);
  veil.Add<UiImage>(kVeil);
  // While a panel is open the camera stays where it is.
  veil.Add<StopMoveCamera>();
  if (closable) veil.Add<GestureOffObject>();
  veil.SetActive(false);
  return veil;
}

}  // namespace knoll::panel
