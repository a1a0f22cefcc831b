#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Color.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiText.h"

namespace knoll {

/// A field the player types into. It shows its value through a text of its own (never obeying markup in it),
/// a placeholder while it is empty, the input method's composition where it will land, the selection and a
/// blinking caret. A press gives it the focus, and the platform's text input runs only while it has it.
class UiInputField : public Component, public PointerHandler, public TextHandler, public UiDrawn {
 public:
  enum class Content { Plain, Email, Password };

  Ref<UiText> text;
  Ref<UiText> placeholder;
  /// When set, a value too long for the field scrolls: the field's text lies on this view's content, which
  /// grows with the value, and the caret is kept in sight while the field has the focus.
  Ref<UiScrollView> scroller;
  Content content = Content::Plain;
  bool multiLine = false;
  /// Most characters the value may hold; 0 for no limit.
  int characterLimit = 0;
  Color caretColor{0.2f, 0.15f, 0.1f, 1};
  Color selectionColor{0.55f, 0.7f, 0.95f, 0.45f};

  /// Raised with the new value whenever an edit changes it.
  Event<const std::string&> onValueChanged;
  /// Raised with the value when the field loses the focus.
  Event<const std::string&> onEndEdit;

  const std::string& Value() const { return value_; }
  /// Replaces the value without raising onValueChanged; the caret goes to its end.
  void SetValue(std::string_view value);
  bool IsFocused() const { return focused_; }
  /// The caret and the other end of the selection, as bytes of the value.
  std::size_t Caret() const { return caret_; }
  std::size_t SelectionAnchor() const { return anchor_; }
  const std::string& Composition() const { return composing_; }
  /// What the text shows: the value (masked for a password) with the composition at the caret.
  const std::string& Shown() const { return shown_; }

  bool TakesPress() const override { return true; }
  void PointerDown(const PointerEvent& event) override;

  void FocusChanged(bool focused) override;
  void Typed(std::string_view typed) override;
  void Composing(std::string_view composing, int cursor) override;
  bool Key(EditKey key, bool shift) override;
  std::string SelectedText() const override;
  void DeleteSelection() override;

  void DrawOver(UiDrawContext& context, const UiFrame& frame) override;
  void Started() override { Refresh(); }

 private:
  std::string Allowed(std::string_view typed) const;
  void Insert(std::string_view typed);
  bool EraseSelection();
  void Changed();
  void Refresh();
  void FitScroller();
  /// Where a byte of the value lies in the shown text.
  std::size_t ShownByte(std::size_t valueByte) const;
  std::size_t ValueByte(std::size_t shownByte) const;
  std::size_t MoveVertically(int lines) const;

  std::string value_;
  std::string composing_;
  int composeCursor_ = 0;
  std::string shown_;
  std::size_t caret_ = 0, anchor_ = 0;
  bool focused_ = false;
  double blinkFrom_ = 0;
  std::vector<glm::vec4> ranges_;  // reused while drawing
};

}  // namespace knoll
