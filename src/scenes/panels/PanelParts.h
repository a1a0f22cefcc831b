#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include <functional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Color.h"

namespace knoll {

class UiButton;
class UiText;

/// The pieces every panel of the hill is built from, in canvas pixels of the reference canvas.
namespace panel {

inline constexpr Color kInk = Color{0.29f, 0.23f, 0.16f, 1};
inline constexpr Color kCream = Color{0.99f, 0.96f, 0.89f, 1};

/// An object of the interface placed at `position` from its parent's centre.
Object& Place(World& world, Object& parent, std::string name, glm::vec2 position, glm::vec2 size);
/// A picture filling its place.
Object& Picture(World& world, Object& parent, std::string name, std::string_view sprite, glm::vec2 position,
                glm::vec2 size);
/// A menu text in the language of the run.
UiText& Label(World& world, Object& parent, std::string_view key, glm::vec2 position, glm::vec2 size,
              float fontSize, Color colour = kInk);
/// A pictured button that clicks and that a finger can reach by `target`.
UiButton& Button(World& world, Object& parent, std::string target, std::string_view sprite,
                 glm::vec2 position, float side);
/// A pill of cloth with a menu text on it.
UiButton& TextButton(World& world, Object& parent, std::string target, std::string_view key,
                     glm::vec2 position, glm::vec2 size, Color tint = Color{1, 1, 1, 1});
/// What a button of the scene does when it is clicked.
class ClickCall : public Component {
 public:
  explicit ClickCall(std::function<void()> what) : call(std::move(what)) {}
  std::function<void()> call;
  void Created() override;

 private:
  Subscription clicked_;
};
void OnClick(UiButton& button, std::function<void()> call);
/// The button hides the panel.
void Hides(UiButton& button, Object& panel);

/// A hidden panel over a veil that dims the hill and takes every tap meant for it; a closable one is closed
/// by the back key.
Object& Modal(World& world, Object& canvas, std::string name, bool closable = true);

}  // namespace panel
}  // namespace knoll
