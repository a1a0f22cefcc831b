/*
 * Builds the panel in which the player picks an hour: a grid of 24 buttons in the order of the
 * local clock, a note of the reserved hours and a close button. The zone offset is read once, the
 * hours are sorted by their local clock text, and their place in that order gives the cell. A tap
 * goes to HourButton::ChooseMe, which works with the server's hour and not with the local text on
 * the label. The panel is returned hidden.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include "collection/HourButton.h"
#include "collection/ShowReservedHours.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "platform/store/DeviceClock.h"
#include "scenes/ButtonAction.h"
#include "scenes/Widgets.h"
#include "scenes/collection/CollectionPanels.h"

namespace knoll {
namespace {

constexpr int kHours = 24;
constexpr int kColumns = 4;
constexpr glm::vec2 kSheetSize{1160, 2150};
constexpr glm::vec2 kTitleAt{0, 900};
constexpr glm::vec2 kTitleSize{1000, 260};
constexpr glm::vec2 kCellSize{250, 190};
constexpr glm::vec2 kCellStep{270, 215};
// Centre of the top row. Rows go down by 215, so the sixth is at 630 - 5 * 215 = -445 and ends at
// -540, above the note, whose top is at -620.
constexpr float kFirstRowY = 630;
constexpr glm::vec2 kMarkAt{95, 65};
constexpr glm::vec2 kMarkSize{48, 48};
constexpr float kHourFontSize = 46;
constexpr glm::vec2 kNoteAt{0, -720};
constexpr glm::vec2 kNoteSize{1060, 200};
constexpr glm::vec2 kCloseAt{0, -930};
constexpr glm::vec2 kCloseSize{360, 140};

/// The server's hours in the order of the player's clock, so the panel reads from midnight on.
std::array<int, kHours> HoursInLocalOrder(std::chrono::seconds offset) {
  std::array<int, kHours> hours{};
  // Starts with the server's hours 0 to 23, each once. The sort only moves them, so no hour can be
  // lost or doubled.
  std::iota(hours.begin(), hours.end(), 0);
  // Comparing text gives clock order because the hours have two digits: "09:00" sorts before
  // "10:00". If server hour 22 reads "00:00" locally, 22 comes first, then 23, then 0.
  std::stable_sort(hours.begin(), hours.end(),
                   [offset](int a, int b) { return LocalClockText(a, offset) < LocalClockText(b, offset); });
  return hours;
}

/// "hour-14" for the button of 14:00 on the player's clock, "hour-1430" in a zone of half hours.
std::string TargetName(const std::string& clock) {
  // Relies on a text of the form "HH:MM": two digits from position 0 and two from position 3,
  // skipping the colon.
  const std::string hours = clock.substr(0, 2);
  const std::string minutes = clock.substr(3, 2);
  return "hour-" + hours + (minutes == "00" ? "" : minutes);
}

// Makes one button. The hour is the server's and goes to HourButton; the place is the position in
// the sorted order and only decides where the cell stands.
void HourCell(World& world, Object& sheet, int hour, int place, std::chrono::seconds offset) {
  const std::string clock = LocalClockText(hour, offset);
  // Columns are centred on the sheet, at -405, -135, 135 and 405. Place 6, for example, is column
  // 2 of row 1, at {135, 415}.
  const glm::vec2 at{(static_cast<float>(place % kColumns) - (kColumns - 1) / 2.0f) * kCellStep.x,
                     kFirstRowY - static_cast<float>(place / kColumns) * kCellStep.y};
  Object& cell = widgets::Node(world, sheet, TargetName(clock), at, kCellSize);
  cell.Add<UiImage>(HourButton::yellow);
  UiButton& button = cell.Add<UiButton>();
  button.Name(TargetName(clock));
  HourButton& hourButton = cell.Add<HourButton>();
  // Must stay the server's hour. Putting the local hour or the place here would reserve another
  // hour than the label shows.
  hourButton.myHour = hour;
  OnClick(button, [reserve = Ref<HourButton>(&hourButton)] {
    if (reserve) reserve->ChooseMe();
  });
  Object& label = widgets::Node(world, cell, "label", {0, 0}, kCellSize);
  UiText& text = label.Add<UiText>(clock, kHourFontSize);
  text.align = TextAlign::Center;
  text.verticalAlign = VerticalAlign::Middle;
  hourButton.label = &text;
  // Hidden at the start. The object is named "Flower" and is not handed to HourButton by address,
  // so keep the name.
  Object& mark = widgets::Picture(world, cell, "Flower", "Flower/blossom0", kMarkAt, kMarkSize);
  mark.SetActive(false);
}

}  // namespace

Object& BuildHourPanel(World& world, Object& canvas) {
  Object& panel = widgets::Fill(world, canvas, "HourPanel");
  panel.Add<UiImage>(widgets::kInk.WithAlpha(0.5f));
  Object& sheet = widgets::Picture(world, panel, "sheet", "Panels/paper", {0, 0}, kSheetSize);
  // Makes the sheet itself take taps, so one that falls between two buttons stops at the paper.
  sheet.Get<UiImage>()->raycastTarget = true;

  widgets::MenuText(world, sheet, "title", "t-hourpanel", kTitleAt, kTitleSize);
  // One reading serves both the sorting and the labels, so the two cannot disagree. The order
  // stays as built if the offset changes later.
  const std::chrono::seconds offset = Platform().clock->ZoneOffset();
  const auto hours = HoursInLocalOrder(offset);
  for (int place = 0; place < kHours; ++place)
    HourCell(world, sheet, hours[static_cast<std::size_t>(place)], place, offset);

  Object& note = widgets::Node(world, sheet, "reserved", kNoteAt, kNoteSize);
  UiText& noteText = note.Add<UiText>();
  noteText.color = widgets::kInk;
  noteText.align = TextAlign::Center;
  noteText.verticalAlign = VerticalAlign::Middle;
  // The component shares an object with the text it fills, and gets its address at once.
  note.Add<ShowReservedHours>().text = &noteText;

  UiButton& close = widgets::TextButton(world, sheet, "hours-close", "b-close", kCloseAt, kCloseSize);
  OnClick(close, [hide = Ref<Object>(&panel)] {
    if (hide) hide->SetActive(false);
  });
  panel.SetActive(false);
  return panel;
}

}  // namespace knoll
