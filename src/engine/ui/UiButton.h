#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Color.h"
#include "engine/ui/UiGraphic.h"

namespace knoll {

class Target;

/// A button: a click raises onClick while it is interactable. It tints the graphic of its object while
/// pressed and while not interactable.
class UiButton : public Component, public PointerHandler {
 public:
  Event<> onClick;
  Color normalTint{1, 1, 1, 1};
  Color pressedTint{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool IsPressed() const { return pressed_; }
  /// Names the button as a place a finger can reach.
  Target& Name(std::string name);

  bool TakesPress() const override { return true; }
  void PointerDown(const PointerEvent& event) override;
  void PointerUp(const PointerEvent& event) override;
  void Click(const PointerEvent& event) override;

  void Activated() override { ShowState(); }
  void Deactivated() override;

 private:
  void ShowState();

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace knoll
