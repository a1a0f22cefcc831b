/*
 * Builds the diary book and wires it to the Diary component on its sheet. Control runs two ways:
 * Diary receives the texts, boxes and groups it works on through its fields, and Does turns button
 * presses into calls of Diary's methods. All the parts it is given lie under that same sheet.
 * Opening and closing the book are set up through panel helpers instead and call no Diary method
 * from here.
 */
#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiText.h"
#include "letters/Diary.h"
#include "scenes/ButtonAction.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Widgets.h"
#include "scenes/diary/DiaryScenes.h"
#include "scenes/panels/HouseMenu.h"
#include "scenes/panels/PanelParts.h"
#include "shell/ReadMenuCsv.h"

namespace knoll {
namespace {

// The book's sheet and what lies on it, from the top down.
constexpr glm::vec2 kSheetAt{0, 60};
constexpr glm::vec2 kSheetSize{1160, 2040};
constexpr glm::vec2 kCloseAt{505, 945};
constexpr glm::vec2 kCloseSize{130, 130};
constexpr glm::vec2 kMotifAt{-440, 890};
constexpr glm::vec2 kMotifSize{120, 120};
constexpr glm::vec2 kDateAt{0, 890};
constexpr glm::vec2 kDateSize{640, 90};
constexpr float kDateFont = 50;
// Measured from the sheet's middle, the page runs from y 805 down to -455. The tip's box begins at
// -470, the turning buttons at -590 and the foot row at -775, so a page even slightly taller would
// reach into the tip.
constexpr glm::vec2 kPageAt{0, 175};
constexpr glm::vec2 kPageSize{1000, 1260};
constexpr float kPageFont = 50;
constexpr float kInset = 30;
constexpr float kFieldEdge = 14;
constexpr glm::vec2 kTipAt{0, -525};
constexpr glm::vec2 kTipSize{1000, 110};
constexpr float kTipFont = 42;
constexpr float kTurnY = -660;
constexpr float kTurnStep = 180;
constexpr glm::vec2 kTurnSize{140, 140};
constexpr float kFootY = -850;
constexpr glm::vec2 kPillSize{380, 130};
// The foot row spans x -550 to -250 for the way to the shared letter, -190 to 190 for the pill and
// 335 to 485 for the stamp. A pill widened by more than 120 would touch its left neighbour.
constexpr glm::vec2 kStampAt{410, -850};
constexpr glm::vec2 kStampSize{150, 150};
constexpr glm::vec2 kToSharedAt{-400, -850};
constexpr glm::vec2 kToSharedSize{300, 110};
constexpr Color kDateInk = Color::Hex(0xcd9c62);
constexpr Color kFieldTint{1, 0.98f, 0.93f, 0.9f};
constexpr Color kFaint{0.29f, 0.22f, 0.15f, 0.5f};
constexpr Color kWarning = Color::Hex(0xa2452f);

UiText& Words(World& world, Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
              float font) {
  UiText& text = widgets::Node(world, parent, name, at, size).Add<UiText>();
  text.fontSize = font;
  text.color = widgets::kInk;
  return text;
}

/// A box that shows part of a tall content and scrolls it up and down under the finger. The content hangs
/// from the box's top and is as wide as the box.
UiScrollView& ScrollBox(World& world, Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
  Object& box = widgets::Node(world, parent, name, at, size);
  UiScrollView& scroll = box.Add<UiScrollView>();
  scroll.viewport = box.Get<UiRect>();
  Object& content = world.Create("content", &box);
  UiRect& rect = content.Add<UiRect>();
  // Both anchors lie on the box's top edge and the pivot is at the content's top, so added height
  // extends downwards and the first line keeps its place.
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  // Across, the size is added to the anchored width, so 0 means exactly the box's width. The
  // height starts equal to the box's, which leaves nothing to scroll until the content grows.
  rect.size = {0, size.y};
  scroll.content = &rect;
  return scroll;
}

/// A text that fills its parent, within a margin.
UiText& Filling(World& world, Object& parent, const std::string& name, float font) {
  Object& node = world.Create(name, &parent);
  UiRect& rect = node.Add<UiRect>();
  rect.Stretch();
  // With stretched anchors the size is a difference from the parent: -60 leaves 30 free on each
  // side, so a parent 1000 wide gives lines of 940.
  rect.size = {-2 * kInset, -2 * kInset};
  UiText& text = node.Add<UiText>();
  text.fontSize = font;
  text.color = widgets::kInk;
  text.verticalAlign = VerticalAlign::Top;
  return text;
}

// Joins a button to a Diary method without arguments. The click handler outlives the builder, so
// it keeps its own copy of the handle and tests it at each press; with an empty handle the press
// does nothing.
void Does(UiButton& button, const Ref<Diary>& diary, void (Diary::*action)()) {
  OnClick(button, [diary, action] {
    if (diary) (diary.get()->*action)();
  });
}

/// The page being written: a field on the paper that grows downwards and scrolls with the finger.
UiInputField& WritingField(World& world, Object& box) {
  // The field is measured from kPageSize and not from the box, so the box passed in must have that
  // size. Lines end up 1000 - 28 - 60 = 912 wide.
  box.Add<UiImage>(kFieldTint).SetSprite("Panels/paper");
  // The lines scroll inside the paper's drawn edge.
  UiScrollView& scroll = ScrollBox(world, box, "field", {0, 0}, kPageSize - glm::vec2(2 * kFieldEdge));
  Object& content = scroll.content->object();
  // The whole page takes the finger, not only its lines.
  content.Add<UiImage>(Color::Clear());
  UiInputField& field = content.Add<UiInputField>();
  field.multiLine = true;
  field.scroller = &scroll;
  content.Add<Target>("diary-text");
  field.text = &Filling(world, content, "Text", kPageFont);
  // The hint is laid out by the same helper and font as the text, so it stands just where the
  // first written words will.
  UiText& hint = Filling(world, content, "Placeholder", kPageFont);
  hint.color = kFaint;
  hint.SetText(ReadMenuCsv::GetContent("t-diaryhint"));
  field.placeholder = &hint;
  return field;
}

// Lays out the page-turning buttons from left to right in the order of the table. Each row keeps a
// button's target, picture and action together, so reordering rows moves whole buttons.
void BuildTurns(World& world, Object& turnsRow, const Ref<Diary>& diary) {
  struct Turn {
    const char* target;
    const char* picture;
    void (Diary::*action)();
  };
  const Turn turns[] = {{"diary-first", "Buttons/first", &Diary::ShowFistPage},
                        {"diary-leap-back", "Buttons/leap-back", &Diary::ShowRandomPageAvant},
                        {"diary-earlier", "Buttons/earlier", &Diary::Last},
                        {"diary-later", "Buttons/later", &Diary::Next},
                        {"diary-leap-on", "Buttons/leap-on", &Diary::ShowRandomPageArriere},
                        {"diary-last", "Buttons/latest", &Diary::ShowLastPage}};
  // Centres six buttons about x 0: their middles run from -450 to 450 in steps of 180. The 2.5 is
  // half of one less than the number of rows, so a seventh row would need 3.
  float x = -kTurnStep * 2.5f;
  for (const Turn& turn : turns) {
    Does(widgets::Button(world, turnsRow, turn.target, turn.picture, {x, kTurnY}, kTurnSize), diary,
         turn.action);
    x += kTurnStep;
  }
}

// Stamp and postmark share one place and size, so only one of them should show at a time. Both are
// handed to Diary separately for that, and the group around them lets the whole set be switched at
// once.
void BuildStamps(World& world, Object& sheet, Diary& diary) {
  const Ref<Diary> shown = &diary;
  // The group covers the sheet from its middle, so children keep the sheet's own coordinates. The
  // reading and writing groups below do the same.
  Object& stamps = widgets::Node(world, sheet, "stamps", {0, 0}, kSheetSize);
  diary.stampPanel = &stamps;
  UiButton& stamp = widgets::Button(world, stamps, "diary-share", "Buttons/stamp", kStampAt, kStampSize);
  diary.plainStamp = &stamp.object();
  Does(stamp, shown, &Diary::ChooseSharedLetter);
  UiButton& postmark =
      widgets::Button(world, stamps, "diary-unshare", "Buttons/postmark", kStampAt, kStampSize);
  diary.postmark = &postmark.object();
  Does(postmark, shown, &Diary::CancelShare);
  Does(panel::TextButton(world, stamps, "diary-toshared", "b-toshared", kToSharedAt, kToSharedSize), shown,
       &Diary::JumopToSharedLetter);
}

// Both tips are made at the same spot and start hidden; showing the two together would print one
// over the other.
UiText& Tip(World& world, Object& sheet, const std::string& key, Color colour) {
  UiText& tip = panel::Label(world, sheet, key, kTipAt, kTipSize, kTipFont, colour);
  tip.object().SetActive(false);
  return tip;
}

}  // namespace

void BuildDiaryBook(World& world, Object& houseMenu) {
  World::Batch batch(world);
  Object& canvas = widgets::ScreenCanvas(world, "DiaryCanvas", canvas_order::kLetters);
  Object& book = panel::Modal(world, canvas, "diary-book");
  Object& sheet = widgets::Panel(world, book, "diary-sheet", "Panels/paper", kSheetAt, kSheetSize);
  // The component is added before its fields can be filled, so its constructor cannot count on any
  // of the parts assigned below.
  Diary& diary = sheet.Add<Diary>();
  const Ref<Diary> shown = &diary;
  diary.paper = sheet.Get<UiImage>();
  // Must be set before the motif is built, because the picture's first sprite is read from it.
  diary.s_write = "Garden/littletree";
  diary.motif =
      widgets::Picture(world, sheet, "diary-motif", diary.s_write, kMotifAt, kMotifSize).Get<UiImage>();
  UiText& date = Words(world, sheet, "diary-date", kDateAt, kDateSize, kDateFont);
  date.align = TextAlign::Center;
  date.verticalAlign = VerticalAlign::Middle;
  date.color = kDateInk;
  diary.dateText = &date;

  UiScrollView& page = ScrollBox(world, sheet, "diary-read", kPageAt, kPageSize);
  diary.readBox = &page.object();
  diary.pageScroll = &page;
  diary.pageText = &Filling(world, page.content->object(), "diary-page", kPageFont);
  // Hung from the box and not from its scrolling content, so the note stays in the middle whatever
  // the content's height.
  UiText& empty =
      panel::Label(world, page.object(), "t-diaryempty", {0, 0}, kPageSize - glm::vec2(120), kPageFont);
  diary.emptyNote = &empty.object();

  // Takes the same place as the reading box. Neither is hidden here; Diary holds both and has to
  // show one at a time.
  Object& writing = widgets::Node(world, sheet, "diary-write-box", kPageAt, kPageSize);
  diary.writeBox = &writing;
  diary.inputField = &WritingField(world, writing);
  diary.savedTip = &Tip(world, sheet, "tip-diarysaved", widgets::kInk).object();
  diary.longTip = &Tip(world, sheet, "tip-diarylong", kWarning).object();

  // Groups what belongs to reading, with the turning buttons in a group of their own inside it, so
  // they can be hidden while the write button stays. The done button below takes the write
  // button's exact place.
  Object& reading = widgets::Node(world, sheet, "diary-reading", {0, 0}, kSheetSize);
  diary.readControls = &reading;
  Object& turns = widgets::Node(world, reading, "diary-turns", {0, 0}, kSheetSize);
  diary.turns = &turns;
  BuildTurns(world, turns, shown);
  Does(panel::TextButton(world, reading, "diary-write", "b-write", {0, kFootY}, kPillSize), shown,
       &Diary::WriteAppearance);
  Object& controls = widgets::Node(world, sheet, "diary-writing", {0, 0}, kSheetSize);
  diary.writeControls = &controls;
  Does(panel::TextButton(world, controls, "diary-done", "b-done", {0, kFootY}, kPillSize), shown,
       &Diary::FinishWrite);
  BuildStamps(world, sheet, diary);
  panel::Hides(widgets::Button(world, sheet, "diary-close", "Buttons/close", kCloseAt, kCloseSize), book);

  OpensInstead(HouseEntry(world, houseMenu, "diary", "Buttons/diary", "b-diary"), houseMenu, book);
}

}  // namespace knoll
