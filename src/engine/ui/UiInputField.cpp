/*
 * Edits a UTF-8 string in value_ and shows it through a separate UiText. The selection lies
 * between caret_ and anchor_, both byte offsets into value_. Edits go through EraseSelection and
 * Insert, then Refresh rebuilds shown_ from the value, masked for a password, with the composition
 * spliced in at the caret. Because shown_ and value_ can differ, ShownByte and ValueByte translate
 * offsets on the way to and from the text's layout. DrawOver paints the selection, the
 * composition's line and the caret from that same layout.
 */
#include "engine/ui/UiInputField.h"

#include <cctype>
#include <cmath>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"

namespace knoll {
namespace {

/// What a password shows for each of its characters.
constexpr std::string_view kMask = "\u2022";
/// The caret is shown for this long, then hidden for as long.
constexpr double kBlink = 0.5;
constexpr float kCaretWidth = 3;
constexpr std::string_view kEmailSymbols = "!#$%&'*+-/=?^_`{|}~.@";

bool EmailCharacter(char c) {
  // The cast keeps isalnum defined for negative chars; the 0x80 test turns away bytes of
  // multi-byte characters whatever the locale says.
  const auto u = static_cast<unsigned char>(c);
  return (u < 0x80 && std::isalnum(u)) || kEmailSymbols.find(c) != std::string_view::npos;
}

}  // namespace

void UiInputField::SetValue(std::string_view value) {
  value_.clear();
  caret_ = anchor_ = 0;
  composing_.clear();
  // Inserting into the emptied value applies the same filter and limit as typing and leaves the
  // caret at the end.
  Insert(value);
  Refresh();
}

std::string UiInputField::Allowed(std::string_view typed) const {
  std::string kept;
  // Counts an @ already in the value, so typing cannot add a second one.
  bool hasAt = value_.find('@') != std::string::npos;
  for (char c : typed) {
    if (c == '\r') continue;
    if (c == '\n' && !multiLine) continue;
    if (content == Content::Email) {
      if (!EmailCharacter(c) || (c == '@' && hasAt)) continue;
      hasAt = hasAt || c == '@';
    }
    kept.push_back(c);
  }
  return kept;
}

void UiInputField::Insert(std::string_view typed) {
  std::string kept = Allowed(typed);
  if (characterLimit > 0) {
    // The limit counts characters, not bytes: with a limit of 5 and "abc" in the value, typing
    // "wxyz" keeps "wx". The cut falls between characters, so none is split.
    const int room = characterLimit - CharacterCount(value_, value_.size());
    kept.resize(ByteOfCharacter(kept, std::max(room, 0)));
  }
  value_.insert(caret_, kept);
  caret_ += kept.size();
  anchor_ = caret_;
}

void UiInputField::Changed() {
  Refresh();
  onValueChanged.Raise(value_);
}

void UiInputField::Typed(std::string_view typed) {
  composing_.clear();
  EraseSelection();
  Insert(typed);
  Changed();
}

void UiInputField::Composing(std::string_view composing, int cursor) {
  if (content == Content::Password)
    return;  // a password shows no letter in the clear, not even while composed
  composing_ = composing;
  // Counted in characters; FitScroller and DrawOver turn it into bytes.
  composeCursor_ = cursor;
  Refresh();
}

std::string UiInputField::SelectedText() const {
  if (content == Content::Password) return {};  // a password never leaves its field
  const std::size_t from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
  return value_.substr(from, to - from);
}

// Neither refreshes nor raises; the callers do, so typing over a selection raises onValueChanged
// once.
bool UiInputField::EraseSelection() {
  const std::size_t from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
  if (from == to) return false;
  value_.erase(from, to - from);
  caret_ = anchor_ = from;
  return true;
}

void UiInputField::DeleteSelection() {
  if (EraseSelection()) Changed();
}

bool UiInputField::Key(EditKey key, bool shift) {
  switch (key) {
    case EditKey::Backspace:
    case EditKey::Delete:
      // Without a selection, one is made over the neighbouring character, and DeleteSelection
      // handles both cases. If the ends still meet, nothing is erased or raised.
      if (caret_ == anchor_)
        anchor_ =
            key == EditKey::Backspace ? PreviousCharacter(value_, caret_) : NextCharacter(value_, caret_);
      DeleteSelection();
      return false;
    case EditKey::Left:
      // Without Shift a selection collapses to its near end: with 2 to 5 selected, Left lands on 2
      // and Right on 5.
      caret_ = !shift && caret_ != anchor_ ? std::min(caret_, anchor_) : PreviousCharacter(value_, caret_);
      break;
    case EditKey::Right:
      caret_ = !shift && caret_ != anchor_ ? std::max(caret_, anchor_) : NextCharacter(value_, caret_);
      break;
    case EditKey::Home: {
      // Searches from before the caret, since a newline at the caret ends this line. At 0 the
      // subtraction would wrap around.
      const std::size_t newline = caret_ == 0 ? std::string::npos : value_.rfind('\n', caret_ - 1);
      caret_ = multiLine && newline != std::string::npos ? newline + 1 : 0;
      break;
    }
    case EditKey::End: {
      const std::size_t newline = value_.find('\n', caret_);
      caret_ = multiLine && newline != std::string::npos ? newline : value_.size();
      break;
    }
    case EditKey::Up:
    case EditKey::Down:
      caret_ = multiLine            ? MoveVertically(key == EditKey::Up ? -1 : 1)
               : key == EditKey::Up ? 0
                                    : value_.size();
      break;
    case EditKey::SelectAll:
      anchor_ = 0;
      caret_ = value_.size();
      // Returns before the collapse below, which would undo the selection.
      Refresh();
      return false;
    case EditKey::Enter:
      if (multiLine) {
        Typed("\n");
        return false;
      }
      return true;
    default:
      return false;
  }
  if (!shift) anchor_ = caret_;
  blinkFrom_ = world().Time().real;
  Refresh();
  return false;
}

std::size_t UiInputField::MoveVertically(int lines) const {
  UiText* view = text.get();
  if (!view) return caret_;
  TextLayout& layout = view->Layout();
  glm::vec2 top;
  float height = 0;
  layout.Caret(ShownByte(caret_), top, height);
  // Aims at the middle of the neighbouring line: a caret with top 40 and height 20 looks at 30
  // going up and 70 going down.
  const glm::vec2 aim{top.x, top.y + height * 0.5f + static_cast<float>(lines) * height};
  if (aim.y < 0) return 0;
  if (aim.y > layout.Size().y) return value_.size();
  return ValueByte(layout.ByteAt(aim));
}

std::size_t UiInputField::ShownByte(std::size_t valueByte) const {
  if (content != Content::Password) return valueByte;
  // Two characters before the caret put it at byte 6, as the mask takes 3 bytes in UTF-8.
  return static_cast<std::size_t>(CharacterCount(value_, valueByte)) * kMask.size();
}

std::size_t UiInputField::ValueByte(std::size_t shownByte) const {
  // Bytes past the caret are shifted by the composition shown before them.
  const std::size_t caretShown = ShownByte(caret_);
  // With the caret shown at 4 and 3 composed bytes, shown byte 9 of a plain field is value byte 6,
  // and byte 5, inside the composition, maps to the caret.
  if (shownByte > caretShown)
    shownByte = shownByte >= caretShown + composing_.size() ? shownByte - composing_.size() : caretShown;
  if (content != Content::Password) return std::min(shownByte, value_.size());
  return ByteOfCharacter(value_, static_cast<int>(shownByte / kMask.size()));
}

void UiInputField::Refresh() {
  std::string masked;
  if (content == Content::Password) {
    const int count = CharacterCount(value_, value_.size());
    masked.reserve(count * kMask.size());
    for (int i = 0; i < count; ++i) masked += kMask;
  } else {
    masked = value_;
  }
  const std::size_t at = ShownByte(caret_);
  shown_ = masked.substr(0, at) + composing_ + masked.substr(at);
  if (UiText* view = text.get()) view->SetPlainText(shown_);
  if (UiText* hint = placeholder.get()) hint->SetEnabled(shown_.empty());
  FitScroller();
}

void UiInputField::FitScroller() {
  UiScrollView* view = scroller.get();
  UiText* shownText = text.get();
  if (!view || !view->content || !shownText) return;
  // The content keeps the margins it has around the text.
  const float margins = view->content->RectSize().y - FrameOf(shownText->object()).Size().y;
  // Content 140 high around a text 100 high leaves 40, so text that needs 300 asks for 340.
  view->FitContentHeight(shownText->PreferredHeight() + margins);
  if (!focused_) return;
  // Read after the fit, which can resize and move the content under the text.
  const UiFrame frame = FrameOf(shownText->object());
  const glm::vec2 origin = shownText->LayoutOrigin(frame);
  glm::vec2 top;
  float height = 0;
  shownText->Layout().Caret(ShownByte(caret_) + ByteOfCharacter(composing_, composeCursor_), top, height);
  view->Reveal(frame.CanvasPoint({0, origin.y - top.y}).y,
               frame.CanvasPoint({0, origin.y - top.y - height}).y);
}

void UiInputField::PointerDown(const PointerEvent& event) {
  UiText* view = text.get();
  const Canvas* canvas = Canvas::Of(object());
  if (!view || !canvas) return;
  // Drops the composition before asking the layout, so shown bytes line up with the value again.
  composing_.clear();
  Refresh();
  // The caret goes to the character nearest the finger.
  const UiFrame frame = FrameOf(view->object());
  TextLayout& layout = view->Layout();
  const glm::vec2 local = frame.LocalPoint(canvas->FromScreen(event.position));
  const glm::vec2 origin = view->LayoutOrigin(frame);
  caret_ = anchor_ = ValueByte(layout.ByteAt({local.x - origin.x, origin.y - local.y}));
  blinkFrom_ = world().Time().real;
  Refresh();
}

void UiInputField::FocusChanged(bool focused) {
  focused_ = focused;
  blinkFrom_ = world().Time().real;
  if (focused) FitScroller();
  if (!focused) {
    composing_.clear();
    anchor_ = caret_;
    Refresh();
    // Raised last, once the unfinished composition is dropped and the selection collapsed.
    onEndEdit.Raise(value_);
  }
}

void UiInputField::DrawOver(UiDrawContext& context, const UiFrame&) {
  UiText* view = text.get();
  if (!focused_ || !view || !view->object().ActiveInHierarchy()) return;
  const UiFrame frame = FrameOf(view->object());
  TextLayout& layout = view->Layout();
  const glm::vec2 origin = view->LayoutOrigin(frame);
  // Layout space runs down from the origin; the frame's runs up.
  const auto toLocal = [&](float x, float y) { return glm::vec2(origin.x + x, origin.y - y); };

  const std::size_t caretShown = ShownByte(caret_);
  if (caret_ != anchor_) {
    layout.Ranges(ShownByte(std::min(caret_, anchor_)), ShownByte(std::max(caret_, anchor_)), ranges_);
    for (const glm::vec4& r : ranges_)
      context.Quad(nullptr, frame, toLocal(r.x, r.w), toLocal(r.z, r.y), {0, 1, 1, 0}, selectionColor);
  }
  if (!composing_.empty()) {
    layout.Ranges(caretShown, caretShown + composing_.size(), ranges_);
    for (const glm::vec4& r : ranges_)
      context.Quad(nullptr, frame, toLocal(r.x, r.w), toLocal(r.z, r.w - kCaretWidth / 2), {0, 1, 1, 0},
                   caretColor);
  }
  // Shown for the first half of each second: 1.2 seconds after blinkFrom_ it is on, at 1.7 off.
  // Moving the caret by key or press restarts this, so it is visible at once.
  const bool on = std::fmod(context.time - blinkFrom_, 2 * kBlink) < kBlink;
  if (!on) return;
  glm::vec2 top;
  float height = 0;
  layout.Caret(caretShown + ByteOfCharacter(composing_, composeCursor_), top, height);
  context.Quad(nullptr, frame, toLocal(top.x, top.y + height), toLocal(top.x + kCaretWidth, top.y),
               {0, 1, 1, 0}, caretColor);
}

}  // namespace knoll
