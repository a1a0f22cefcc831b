#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/UiGraphic.h"

namespace knoll {

enum class VerticalAlign { Top, Middle, Bottom };

/// A text in its rectangle, wrapped at the rectangle's width. Only the lines that fit whole in its height
/// show, unless it overflows. A game text obeys its markup; a player's text is shown as typed.
class UiText : public UiGraphic {
 public:
  UiText() { raycastTarget = false; }
  explicit UiText(std::string_view markup, float size = 40) : UiText() {
    SetText(markup);
    fontSize = size;
  }

  float fontSize = 40;
  TextAlign align = TextAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  /// Show the lines past the bottom too.
  bool overflow = false;

  /// A text of the game, whose tags are obeyed.
  void SetText(std::string_view markup);
  /// A text a player wrote: its tags are shown and never obeyed.
  void SetPlainText(std::string_view text);
  const std::string& Text() const { return text_; }
  bool IsPlain() const { return plain_; }

  /// The layout at the rectangle's present size, for the lines it shows and where they start.
  TextLayout& Layout();
  int VisibleLineCount() { return Layout().VisibleLineCount(); }
  LineStart LineStartAt(int line) { return Layout().LineStartAt(line); }
  /// The height the whole text needs at the rectangle's width.
  float PreferredHeight() { return Layout().Size().y; }

  /// Where the layout's origin (its top left) lies in the frame's local space.
  glm::vec2 LayoutOrigin(const UiFrame& frame);

  void Draw(UiDrawContext& context, const UiFrame& frame) override;

 private:
  void Sync(const UiFrame& frame);

  std::string text_;
  bool plain_ = false;
  TextLayout layout_;
};

/// The texts of the interface that show now, tags taken out, in the order of the hierarchy.
std::vector<std::string> ShownTexts(World& world);

}  // namespace knoll
