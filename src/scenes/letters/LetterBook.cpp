/*
 * Builds the hidden letter book: a text page, two buttons that turn it, and a grid of month tabs.
 * The TurnPage on the text node joins them: BookCsv points to it, the buttons call its Last and
 * Next, and each BookMark points to it while it keeps the list of marks. It is therefore created
 * before the buttons and tabs.
 */
#include <string>

#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "letters/BookCsv.h"
#include "letters/BookMark.h"
#include "letters/TurnPage.h"
#include "scenes/ButtonAction.h"
#include "scenes/Widgets.h"
#include "scenes/letters/LetterPanels.h"
#include "scenes/panels/PanelParts.h"

namespace knoll {
namespace {

constexpr glm::vec2 kPaperAt{0, 200};
constexpr glm::vec2 kPaper{1120, 1860};
constexpr glm::vec2 kTitleAt{0, 1020};
constexpr glm::vec2 kTitleSize{700, 110};
constexpr glm::vec2 kTextAt{0, 190};
constexpr glm::vec2 kTextSize{940, 1480};
constexpr float kTextSizeFont = 40;
constexpr glm::vec2 kCloseAt{500, 1070};
constexpr glm::vec2 kCloseSize{120, 120};
constexpr float kTurnRow = -630;
constexpr float kTurnX = 330;
constexpr glm::vec2 kTurnSize{300, 110};
// The tabs of the months, in the order they are found: March to the next March.
constexpr int kTabs = 13;
constexpr int kTabsPerRow = 7;
constexpr glm::vec2 kTabSize{140, 110};
constexpr float kTabStep = 158;
constexpr float kFirstTabRow = -850;
constexpr float kTabRowStep = 130;
constexpr int kFirstMonth = 3;
constexpr int kMonths = 12;

}  // namespace

Object& BuildLetterBook(World& world, Object& canvas) {
  Object& veil = panel::Modal(world, canvas, "letter-book-panel");
  widgets::Panel(world, veil, "paper", "Panels/paper", kPaperAt, kPaper);
  panel::Label(world, veil, "b-letters", kTitleAt, kTitleSize, 64);

  Object& words = widgets::Node(world, veil, "book-text", kTextAt, kTextSize);
  UiText& text = words.Add<UiText>();
  text.fontSize = kTextSizeFont;
  text.color = widgets::kInk;
  TurnPage& pager = words.Add<TurnPage>();
  pager.text = &text;
  words.Add<BookCsv>().turnPage = &pager;

  UiButton& last = panel::TextButton(world, veil, "book-prev", "b-prevpage", {-kTurnX, kTurnRow}, kTurnSize);
  // The click keeps a Ref and tests it, so a press once the pager is gone does nothing.
  OnClick(last, [book = Ref<TurnPage>(&pager)] {
    if (book) book->Last();
  });
  UiButton& next = panel::TextButton(world, veil, "book-next", "b-nextpage", {kTurnX, kTurnRow}, kTurnSize);
  OnClick(next, [book = Ref<TurnPage>(&pager)] {
    if (book) book->Next();
  });

  for (int tab = 0; tab < kTabs; ++tab) {
    // Counts months from zero, wraps at twelve, then counts from one again: tab 0 gives 2 % 12 + 1
    // = 3, tab 10 gives 1 and tab 12 gives 3.
    const int month = (kFirstMonth - 1 + tab) % kMonths + 1;
    const int row = tab / kTabsPerRow;
    // Centred for a full row of seven, so x runs from -474 to 474. The second row has six tabs and
    // starts at the same left edge, leaving its last place empty.
    const float x = (static_cast<float>(tab % kTabsPerRow) - (kTabsPerRow - 1) / 2.0f) * kTabStep;
    // The second March is the next year's: its target says so.
    const std::string target = "mark-" + std::to_string(month) + (tab == kTabs - 1 ? "-next" : "");
    UiButton& button = panel::TextButton(world, veil, target, "month-" + std::to_string(month),
                                         {x, kFirstTabRow - static_cast<float>(row) * kTabRowStep}, kTabSize);
    BookMark& mark = button.object().Add<BookMark>();
    mark.turnPage = &pager;
    mark.button = &button;
    // Added in tab order: index 0 is the first March, index 12 the last.
    pager.bookmarks.push_back(&mark);
  }

  panel::Hides(widgets::Button(world, veil, "book-close", "Buttons/close", kCloseAt, kCloseSize), veil);
  return veil;
}

}  // namespace knoll
