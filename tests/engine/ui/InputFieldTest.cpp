/*
 * Drives a UiInputField the way a player would: taps, typed text, compositions and edit keys go
 * into the InputSystem, a world frame runs, and then the field's value, shown text, caret and
 * focus are compared. Typing reaches the field only after a tap has given it the focus, so most
 * tests start with one. Fields covers a lone field and records what it reports through callbacks;
 * ScrollingField puts a field on the content of a UiScrollView to check that the two move
 * together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Interface.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"

namespace knoll::test {
namespace {

using ::testing::ElementsAre;

class Fields : public ::testing::Test {
 protected:
  // Builds a field over x 221..1021 and y 940..1060 of the canvas, with its text and placeholder
  // as stretched children.
  void SetUp() override {
    UiRect& rect = ui.Rect("field", {621, 1000}, {800, 120});
    rect.object().Add<UiImage>(Color{1, 1, 1, 1});
    field = &rect.object().Add<UiInputField>();
    Object& shown = ui.scene.world.Create("text", &rect.object());
    shown.Add<UiRect>().Stretch();
    field->text = &shown.Add<UiText>();
    Object& hint = ui.scene.world.Create("hint", &rect.object());
    hint.Add<UiRect>().Stretch();
    field->placeholder = &hint.Add<UiText>("Your name");
    // These three stand in for the platform: switching text input on or off is only recorded, and
    // the clipboard is a plain string that tests can read.
    ui.input.textInput = [this](bool on, SDL_Rect) { inputOn.push_back(on); };
    ui.input.readClipboard = [this] { return clipboard; };
    ui.input.writeClipboard = [this](const std::string& text) { clipboard = text; };
    changes = field->onValueChanged.Subscribe([this](const std::string& v) { values.push_back(v); });
  }
  void Frame() { ui.scene.world.Frame(kFrame); }

  Interface ui;
  UiInputField* field = nullptr;
  std::vector<bool> inputOn;
  std::vector<std::string> values;
  std::string clipboard;
  // Declared last and so destroyed first, while the field and the list its callback writes to
  // still exist.
  Subscription changes;
};

TEST_F(Fields, TextInputRunsOnlyWhileTheFieldHasTheFocus) {
  ui.input.TextTyped("lost");  // no field has the focus
  ui.Tap({621, 1000});
  EXPECT_TRUE(field->IsFocused());
  ui.input.TextTyped("Mei");
  Frame();
  ui.Tap({621, 300});  // elsewhere
  EXPECT_FALSE(field->IsFocused());
  // Exactly one call each way: neither typing nor further frames with the focus may ask for text
  // input again.
  EXPECT_THAT(inputOn, ElementsAre(true, false));
  EXPECT_EQ(field->Value(), "Mei");
  EXPECT_FALSE(field->placeholder->IsEnabled());
}

TEST_F(Fields, ShowsMarkupAsTypedAndMasksAPassword) {
  ui.Tap({621, 1000});
  ui.input.TextTyped("<b>me</b>");
  Frame();
  EXPECT_EQ(field->text->Text(), "<b>me</b>");
  EXPECT_TRUE(field->text->IsPlain());
  EXPECT_EQ(field->text->Layout().Shown(), "<b>me</b>");

  field->content = UiInputField::Content::Password;
  field->SetValue("秘密x");
  // One bullet for each character, not each byte: the value is seven bytes long in UTF-8 but three
  // characters.
  EXPECT_EQ(field->Shown(), "\u2022\u2022\u2022");
  EXPECT_EQ(field->Value(), "秘密x");
}

TEST_F(Fields, KeepsOnlyWhatAnAddressMayHold) {
  field->content = UiInputField::Content::Email;
  ui.Tap({621, 1000});
  // The space, the line break, the second '@' and the character outside ASCII are dropped one by
  // one; the rest of the typed text is kept.
  ui.input.TextTyped("mei @hill\n@knoll.cn名");
  Frame();
  EXPECT_EQ(field->Value(), "mei@hillknoll.cn");
  field->SetValue("li@hill.cn");  // a new value may bring its own '@'
  EXPECT_EQ(field->Value(), "li@hill.cn");
}

TEST_F(Fields, HoldsNoMoreWholeCharactersThanItsLimit) {
  field->characterLimit = 3;
  ui.Tap({621, 1000});
  ui.input.TextTyped("一二");
  // Only one place is left, so this text is cut to its first character instead of being refused
  // whole. The limit cannot be in bytes, since each of these characters takes three.
  ui.input.TextTyped("三四五");
  Frame();
  EXPECT_EQ(field->Value(), "一二三");
}

TEST_F(Fields, ShowsTheCompositionAtTheCaretUntilItIsCommitted) {
  ui.Tap({621, 1000});
  ui.input.TextTyped("山");
  // Puts the caret before the typed character, so the composition has to be spliced in there and
  // not appended.
  ui.input.KeyPressed(EditKey::Left);
  ui.input.TextComposing("shu", 3);
  Frame();
  EXPECT_EQ(field->Shown(), "shu山");
  EXPECT_EQ(field->Value(), "山");
  ui.input.TextTyped("树");
  Frame();
  EXPECT_EQ(field->Value(), "树山");
  EXPECT_EQ(field->Composition(), "");
  // The composition itself raised no change; only the two committed texts did.
  EXPECT_THAT(values, ElementsAre("山", "树山"));
  ui.input.KeyPressed(EditKey::SelectAll);
  ui.input.TextTyped("林");  // typing over a selection is one change
  Frame();
  EXPECT_THAT(values, ElementsAre("山", "树山", "林"));
}

TEST_F(Fields, EditsSelectsCopiesAndPastesByWholeCharacters) {
  ui.Tap({621, 1000});
  ui.input.TextTyped("春眠晓");
  // Step by step: 春眠 is left, 眠 is selected and copied, End drops the selection, pasting gives
  // 春眠眠, and Home with Delete removes 春.
  ui.input.KeyPressed(EditKey::Backspace);
  ui.input.KeyPressed(EditKey::Left, true);  // selects 眠
  ui.input.KeyPressed(EditKey::Copy);
  ui.input.KeyPressed(EditKey::End);
  ui.input.KeyPressed(EditKey::Paste);
  ui.input.KeyPressed(EditKey::Home);
  ui.input.KeyPressed(EditKey::Delete);
  Frame();
  EXPECT_EQ(clipboard, "眠");
  EXPECT_EQ(field->Value(), "眠眠");
  ui.input.KeyPressed(EditKey::SelectAll);
  ui.input.KeyPressed(EditKey::Cut);
  Frame();
  EXPECT_EQ(field->Value(), "");
  EXPECT_EQ(clipboard, "眠眠");

  field->content = UiInputField::Content::Password;
  field->SetValue("secret");
  // The clipboard still holds the text cut above, so a copy that went through would show as a
  // change.
  ui.input.KeyPressed(EditKey::SelectAll);
  ui.input.KeyPressed(EditKey::Copy);
  Frame();
  EXPECT_EQ(clipboard, "眠眠");  // a password is never copied out
}

TEST_F(Fields, EnterEndsASingleLineAndBreaksAManyLinedOne) {
  std::vector<std::string> ended;
  Subscription end = field->onEndEdit.Subscribe([&](const std::string& v) { ended.push_back(v); });
  ui.Tap({621, 1000});
  ui.input.TextTyped("one");
  ui.input.KeyPressed(EditKey::Enter);
  Frame();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_THAT(ended, ElementsAre("one"));

  field->multiLine = true;
  ui.Tap({621, 1000});
  // The tap may leave the caret anywhere in "one"; End makes sure the line break goes behind it.
  ui.input.KeyPressed(EditKey::End);
  ui.input.KeyPressed(EditKey::Enter);
  ui.input.TextTyped("two");
  Frame();
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(field->Value(), "one\ntwo");
  ui.input.KeyPressed(EditKey::Up);
  ui.input.KeyPressed(EditKey::Home);
  ui.input.TextTyped(">");
  Frame();
  EXPECT_EQ(field->Value(), ">one\ntwo");
}

TEST_F(Fields, APressPutsTheCaretNearTheFinger) {
  field->SetValue("abcdefgh");
  // The field's left edge is at 621 - 400 = 221, so this press lands one canvas pixel inside it,
  // before the middle of the first letter.
  ui.Tap({621 - 400 + 1, 1000});  // the left edge of the text
  EXPECT_EQ(field->Caret(), 0u);
  ui.Tap({621 + 390, 1000});  // far right of the text
  EXPECT_EQ(field->Caret(), 8u);
}

/// A page of many lines in a viewport 300 high at canvas y 850..1150: the field lies on the content.
class ScrollingField : public ::testing::Test {
 protected:
  // The content hangs from the top edge of the viewport with its pivot there, so it grows
  // downward. Its width follows the viewport, as the anchors span it and size.x adds 0, and it
  // starts exactly as high as the viewport, with nothing to scroll.
  void SetUp() override {
    UiRect& view = ui.Rect("view", {621, 1000}, {800, 300});
    scroll = &view.object().Add<UiScrollView>();
    Object& inner = ui.scene.world.Create("content", &view.object());
    content = &inner.Add<UiRect>();
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->size = {0, 300};
    inner.Add<UiImage>(Color{1, 1, 1, 1});
    scroll->viewport = &view;
    scroll->content = content;
    field = &inner.Add<UiInputField>();
    field->multiLine = true;
    field->scroller = scroll;
    Object& shown = ui.scene.world.Create("text", &inner);
    shown.Add<UiRect>().Stretch();
    field->text = &shown.Add<UiText>();
    field->text->verticalAlign = VerticalAlign::Top;
    ui.scene.world.Frame(kFrame);
  }
  /// Where the caret's line lies on the canvas, as the field draws it.
  float CaretY() {
    const UiFrame frame = FrameOf(field->text->object());
    glm::vec2 top;
    float height = 0;
    field->text->Layout().Caret(field->Caret(), top, height);
    // Layout y runs down from the origin while frame y runs up, hence the subtractions; half the
    // height gives the middle of the caret. The x is of no interest here.
    return frame.CanvasPoint({0, field->text->LayoutOrigin(frame).y - top.y - height / 2}).y;
  }

  Interface ui;
  UiScrollView* scroll = nullptr;
  UiRect* content = nullptr;
  UiInputField* field = nullptr;
};

TEST_F(ScrollingField, ALongPageGrowsItsContentAndKeepsTheCaretInSight) {
  ui.Tap({621, 1000});
  for (int line = 0; line < 20; ++line) {
    ui.input.TextTyped("line " + std::to_string(line));
    ui.input.KeyPressed(EditKey::Enter, false);
  }
  ui.scene.world.Frame(kFrame);
  EXPECT_GT(content->size.y, 300);
  EXPECT_GT(content->anchoredPosition.y, 0);
  EXPECT_GT(CaretY(), 850);
  EXPECT_LT(CaretY(), 1150);

  // Back at the start of the page, its first line comes back into sight.
  ui.input.KeyPressed(EditKey::SelectAll, false);
  // With everything selected, Left drops the selection and leaves the caret at its start, not one
  // character back from the end.
  ui.input.KeyPressed(EditKey::Left, false);
  ui.scene.world.Frame(kFrame);
  EXPECT_EQ(field->Caret(), 0u);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);

  // A short value leaves the content as high as the viewport.
  field->SetValue("one line");
  EXPECT_FLOAT_EQ(content->size.y, 300);
}

}  // namespace
}  // namespace knoll::test
