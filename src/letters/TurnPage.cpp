/*
 * Cuts a text into pages by laying it out in the box itself: FromLastLine carries the last shown
 * line over to the next page, and SeperateToPage repeats this until the rest fits, filling
 * `pageContents` and setting bookmarks on the way. CheckPage starts that routine when `wholeText`
 * has changed. Swipes and ToPage then go through Show, which keeps `currentPage` within the pages.
 */
#include "letters/TurnPage.h"

#include "engine/Object.h"
#include "engine/ui/UiText.h"
#include "letters/BookMark.h"
#include "letters/BookPages.h"
#include "platform/device/Log.h"
#include "shell/Slide.h"

namespace knoll {
namespace {

constexpr int kFewestLines = 3;
constexpr int kMostPasses = 1001;
constexpr int kPassesPerFrame = 10;

}  // namespace

void TurnPage::Created() {
  if (!text) text = object().Get<UiText>();
  SlideState& slide = SlideStatics();
  right_ = slide.SlideToRight.Subscribe([this] { Last(); });
  left_ = slide.SlideToLeft.Subscribe([this] { Next(); });
}

void TurnPage::CheckPage() {
  if (lastText != wholeText) CurrentContent(wholeText);
}

void TurnPage::CurrentContent(const std::string& allText) {
  if (!allText.empty() && text) StartRoutine(SeperateToPage(allText));
}

std::string TurnPage::FromLastLine(std::string* page) {
  const std::string& shown = text->Text();
  // With 11 lines shown, the cut falls at the start of line index 10: the page keeps ten lines and
  // the eleventh opens the rest. With one line or none the cut is at 0, so the whole text is the
  // rest.
  const int last = text->VisibleLineCount() - 1;
  const std::size_t at = last > 0 ? text->LineStartAt(last).byte : 0;
  MarkupCut cut = CutMarkup(shown, at);
  if (page != nullptr) *page = std::move(cut.before);
  return std::move(cut.after);
}

Routine TurnPage::SeperateToPage(std::string allText) {
  cutting_ = true;
  const Color colour = text->color;
  // Hides the trial layouts; the colour comes back once the pages are cut and Show has set one of
  // them.
  text->color.a = 0;
  pageContents.clear();
  text->SetText(allText);
  co_await NextFrame();
  std::string rest = allText;
  pagelines = text->VisibleLineCount();
  if (pagelines < kFewestLines) {
    platform::Log("只有几行文字");
  } else {
    // Lays out only what starts at the last shown line: if that takes a single line, nothing lies
    // beyond the box and the text stays one page.
    text->SetText(FromLastLine(nullptr));
    co_await NextFrame();
    if (text->VisibleLineCount() <= 1) {
      platform::Log("只有一页文字");
    } else {
      text->SetText(allText);
      for (int pass = 0; pass < kMostPasses; ++pass) {
        if (pass % kPassesPerFrame == 0) co_await NextFrame();
        std::string page;
        rest = FromLastLine(&page);
        pageContents.push_back(page);
        // Must follow push_back, because the bookmark takes its page index from the size of
        // `pageContents`.
        PlaceBookmark(page);
        text->SetText(rest);
        // The rest is the last page once it shows whole. Its count of lines says nothing alone: the dates
        // are taller than the letters, so a page with more of them holds fewer lines.
        if (text->VisibleLineCount() >= text->Layout().LineCount()) break;
      }
    }
  }
  pageContents.push_back(rest);
  Show(currentPage);
  lastText = wholeText;
  text->color = colour;
  cutting_ = false;
}

void TurnPage::PlaceBookmark(const std::string& page) {
  // Two months may begin on one page; each gets its tab there.
  while (bookMarkIndex < static_cast<int>(bookmarks.size()) &&
         page.find(MonthMark(bookMarkNum)) != std::string::npos) {
    platform::Log("找到：" + MonthMark(bookMarkNum));
    if (BookMark* mark = bookmarks[static_cast<std::size_t>(bookMarkIndex)].get()) {
      mark->myPage = static_cast<int>(pageContents.size()) - 1;
      mark->object().SetActive(true);
    }
    ++bookMarkIndex;
    bookMarkNum = NextBookmarkMonth(bookMarkNum, nextYear_);
  }
}

void TurnPage::Next() {
  if (currentPage + 1 < static_cast<int>(pageContents.size())) Show(currentPage + 1);
}

void TurnPage::Last() {
  if (currentPage > 0 && !pageContents.empty()) Show(currentPage - 1);
}

void TurnPage::ToPage(int page) {
  if (page >= 0 && page < static_cast<int>(pageContents.size())) Show(page);
}

void TurnPage::Show(int page) {
  if (pageContents.empty() || !text) return;
  // A new cut may leave fewer pages: index 7 in a book that now has 5 becomes index 4.
  currentPage = std::min(page, static_cast<int>(pageContents.size()) - 1);
  text->SetText(pageContents[static_cast<std::size_t>(currentPage)]);
}

}  // namespace knoll
