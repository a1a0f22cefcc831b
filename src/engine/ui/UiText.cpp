/*
 * Keeps a string and hands it to a TextLayout, then draws the picture that layout makes as one
 * quad. The setters only record the string and whether its tags count. Sync passes the string,
 * size, alignment and colour on, and both Layout and Draw run it first, so a changed field takes
 * effect at the next call of either. LayoutOrigin measures the layout without syncing it, so it
 * needs one of them to have run before.
 */
#include "engine/ui/UiText.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"

namespace knoll {

void UiText::SetText(std::string_view markup) {
  text_ = markup;
  plain_ = false;
}

void UiText::SetPlainText(std::string_view text) {
  text_ = text;
  plain_ = true;
}

void UiText::Sync(const UiFrame& frame) {
  if (plain_)
    layout_.SetPlain(text_);
  else
    layout_.SetMarkup(text_);
  layout_.SetFontSize(fontSize);
  layout_.SetWidth(frame.Size().x);
  layout_.SetHeight(overflow ? 0 : frame.Size().y);
  layout_.SetAlign(align);
  layout_.SetColor(DrawnColor());
}

TextLayout& UiText::Layout() {
  Sync(FrameOf(object()));
  return layout_;
}

// The y axis points up, so the drop is taken from the frame's top edge. In a frame 100 high with
// 60 shown, Middle drops 20 and Bottom 40. Overflowing lines can make the room negative, which
// lifts the origin above the frame.
glm::vec2 UiText::LayoutOrigin(const UiFrame& frame) {
  const float shown = layout_.VisibleHeight();
  const float room = frame.Size().y - shown;
  const float drop = verticalAlign == VerticalAlign::Top      ? 0
                     : verticalAlign == VerticalAlign::Middle ? room / 2
                                                              : room;
  return {frame.low.x, frame.high.y - drop};
}

void UiText::Draw(UiDrawContext& context, const UiFrame& frame) {
  Sync(frame);
  if (DrawnColor().a <= 0)
    return;  // a text laid out unseen, as a pager measuring pages does, costs no picture
  const Texture* picture = layout_.Picture(context.renderer, context.scale);
  if (!picture || !picture->Handle()) return;
  const glm::vec2 size = layout_.Size();
  const float shown = layout_.VisibleHeight();  // every line when it overflows
  if (shown <= 0) return;
  const glm::vec2 origin = LayoutOrigin(frame);
  // The picture is drawn white and takes only the alpha of the colour: its colours are in its pixels.
  const float v = std::min(1.0f, shown * context.scale / static_cast<float>(picture->Height()));
  // Only the part of the picture that the text covers is sampled: a width of 200 at scale 2 in a
  // picture 512 wide gives 400 / 512, about 0.78.
  const float u = std::min(1.0f, size.x * context.scale / static_cast<float>(picture->Width()));
  context.Quad(picture->Handle(), frame, {origin.x, origin.y - shown}, {origin.x + size.x, origin.y},
               {0, v, u, 0}, Color::White().WithAlpha(DrawnColor().a));
}

std::vector<std::string> ShownTexts(World& world) {
  std::vector<std::string> shown;
  for (UiText* text : world.FindAll<UiText>()) {
    if (text->DrawnColor().a <= 0 || !Canvas::Of(text->object())) continue;
    const std::string& words = text->Layout().Shown();
    if (!words.empty()) shown.push_back(words);
  }
  return shown;
}

}  // namespace knoll
