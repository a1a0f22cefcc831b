#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace knoll {

class BookMark;
class UiText;

/// Cuts a long text into the pages its box shows, by the box's own layout, turns them by swipes and places
/// the month bookmarks on the pages where their months begin.
class TurnPage : public Component {
 public:
  /// The lines the box shows, found at each cut.
  int pagelines = 11;
  std::vector<std::string> pageContents;
  Ref<UiText> text;
  int currentPage = 0;
  std::string wholeText;
  /// The text last cut.
  std::string lastText = "nothing";
  /// In month order from March.
  std::vector<Ref<BookMark>> bookmarks;
  /// The month looked for next, and the bookmark it places.
  int bookMarkNum = 3;
  int bookMarkIndex = 0;

  void Created() override;

  /// Cuts the text again when it changed since the last cut.
  void CheckPage();
  void CurrentContent(const std::string& allText);
  Routine SeperateToPage(std::string allText);
  void Next();
  void Last();
  void ToPage(int page);
  /// Whether a cut is under way.
  bool Cutting() const { return cutting_; }

 private:
  /// Shows the page, or the last one when the book has fewer pages.
  void Show(int page);
  /// The box's text from the start of its last shown line on, its markup balanced; the part before goes
  /// to `page`.
  std::string FromLastLine(std::string* page);
  void PlaceBookmark(const std::string& page);

  bool nextYear_ = false;
  bool cutting_ = false;
  Subscription left_, right_;
};

}  // namespace knoll
