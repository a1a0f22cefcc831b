/*
 * Prepares the letter book's text and its month tabs without keeping any state. Letters become
 * marked-up entries, a long text can be cut at a byte with its tags kept balanced on both sides,
 * and the months are stepped through in the order of the story year.
 */
#include "letters/BookPages.h"

#include <vector>

namespace knoll {
namespace {

constexpr std::string_view kHeadingOpen = "<color=#BA9261><size=50>";
constexpr std::string_view kHeadingClose = "</size></color>";
constexpr int kMonths = 12;
constexpr int kNoMonth = 99;
constexpr int kLastMonthOfTheBook = 4;

/// The kind of a tag ("b", "color", "size") that the text at `at` opens or closes, and whether it closes.
struct Tag {
  std::string kind;
  bool closes = false;
  std::size_t length = 0;
};

bool TagAt(std::string_view text, std::size_t at, Tag& tag) {
  for (std::string_view kind : {"b", "color", "size"}) {
    const std::string close = "</" + std::string(kind) + ">";
    if (text.substr(at, close.size()) == close) {
      tag = {std::string(kind), true, close.size()};
      return true;
    }
    const std::string open = "<" + std::string(kind);
    if (text.substr(at, open.size()) != open) continue;
    const char next = at + open.size() < text.size() ? text[at + open.size()] : '\0';
    // The kind must end here, or "<blue>" would pass for a "b" tag.
    if (next != '>' && next != '=') continue;
    const std::size_t end = text.find('>', at);
    if (end == std::string_view::npos) return false;
    tag = {std::string(kind), false, end - at + 1};
    return true;
  }
  return false;
}

std::string Replaced(std::string_view text, char mark, char by) {
  std::string out(text);
  for (char& c : out)
    if (c == mark) c = by;
  return out;
}

}  // namespace

MarkupCut CutMarkup(std::string_view markup, std::size_t byte) {
  byte = std::min(byte, markup.size());
  struct Open {
    std::string kind, tag;
  };
  std::vector<Open> open;
  for (std::size_t at = 0; at < byte;) {
    Tag tag;
    if (markup[at] != '<' || !TagAt(markup, at, tag) || at + tag.length > byte) {
      ++at;
      continue;
    }
    if (!tag.closes) {
      open.push_back({tag.kind, std::string(markup.substr(at, tag.length))});
    } else {
      // A closing tag takes away the innermost open tag of its kind; one that matches nothing is
      // ignored.
      for (std::size_t i = open.size(); i-- > 0;)
        if (open[i].kind == tag.kind) {
          open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
    }
    at += tag.length;
  }
  MarkupCut cut{std::string(markup.substr(0, byte)), ""};
  // Closed from the innermost outwards and reopened in the first order, so the nesting holds.
  // "<b>ab</b>" cut at byte 4 gives "<b>a</b>" and "<b>b</b>".
  for (std::size_t i = open.size(); i-- > 0;) cut.before += "</" + open[i].kind + ">";
  for (const Open& tag : open) cut.after += tag.tag;
  cut.after += markup.substr(byte);
  return cut;
}

std::string BookEntry(std::string_view heading, std::string_view body) {
  std::string entry = std::string(kHeadingOpen) + std::string(heading) + std::string(kHeadingClose) + "\n" +
                      std::string(body) + "\n\n";
  // Runs over the finished entry, so marks in the heading break lines too; "a|b$c" becomes three
  // lines.
  return Replaced(Replaced(entry, '$', '\n'), '|', '\n');
}

std::string MonthMark(int month) {
  return "/" + std::to_string(month) + "/";
}

int NextBookmarkMonth(int month, bool& nextYear) {
  ++month;
  if (month == kMonths + 1) {
    month = 1;
    nextYear = true;
  }
  // After 12 comes 13, which turns into 1 and sets nextYear; 2 and 3 follow, and 4 becomes 99.
  // From 99 the result is 99 again, so further calls do no harm. The caller must keep nextYear
  // between calls.
  if (nextYear && month >= kLastMonthOfTheBook) month = kNoMonth;
  return month;
}

}  // namespace knoll
