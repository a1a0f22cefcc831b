#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace knoll {

/// A text of the game cut in two at a byte of its markup. The tags open at the cut are closed at the end of
/// the first part and opened again at the start of the second, so that a heading cut in two keeps its look
/// on both pages.
struct MarkupCut {
  std::string before, after;
};
MarkupCut CutMarkup(std::string_view markup, std::size_t byte);

/// One heading and one body per letter, in the order of the rows: the date in the book's colour and size,
/// then the letter, with its page and line marks as line breaks.
std::string BookEntry(std::string_view heading, std::string_view body);

/// The mark by which a page shows a letter of that month: "/4/" in "2026/4/12".
std::string MonthMark(int month);

/// The month the bookmarks look for after `month`, in the order 3 to 12, 1, 2 and 3 again; 99 once the
/// second March has been passed, when no page can match.
int NextBookmarkMonth(int month, bool& nextYear);

}  // namespace knoll
