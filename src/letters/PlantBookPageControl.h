#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "garden/Tree.h"
#include "shell/ReadCsv.h"

namespace knoll {

class PlantBookPageControl;
class UiButton;
class UiImage;
class UiText;

/// What the plant book publishes for the run.
struct PlantBookState {
  Ref<PlantBookPageControl> instance;
  /// The species on show changed, from the pager or from a button of the contents.
  Event<int> ChangeTree;
  Event<int> UnlockChangeTree;
};

inline PlantBookState& PlantBookStatics() {
  return Statics<PlantBookState>();
}

/// The pages a species' number opens on: page 2t - 1 is its first and 2t its second.
inline int FirstPageOf(int tree) {
  return 2 * tree - 1;
}
/// The species of a page above 0.
inline int SpeciesOfPage(int page) {
  return (page + 1) / 2;
}
/// The contents page that lists the species of a page: twenty pages a contents page.
int ContentsPageOf(int page, int guidePages);

/// The plant book: a few contents pages, then two pages for every species, a picture and a text each, that
/// open once a card of the species has come.
class PlantBookPageControl : public ReadCsv {
 public:
  Ref<Object> showCards_star;
  std::vector<Ref<Object>> guide_pages;
  Ref<UiButton> plant_button;
  Ref<UiButton> lastButton, nextButton;
  int page_num = 0;
  /// The picture of each page number from 0, by path; entry 0 stays empty. A picture is loaded when its
  /// page is first shown.
  std::vector<std::string> imageSequence;
  Ref<UiImage> titleImage, basImage;
  Ref<UiText> firstPage, secondPage;
  Ref<UiText> pageText;
  bool allow_slidePage = true;
  int treeNum = 0, spiecies = 0;
  bool currentIsfirstPage = true;

  void SetUp() override;
  /// The book opens on the page where it was left.
  void Activated() override { ToPage(); }

  void ToPage();
  void ToPage(Tree tree);
  void PageNext();
  void PageLast();
  void PageNext2();
  void PageLast2();
  void SlidePageNext();
  void SlidePageLast();
  void MainPage();
  void CurrentPlantTable();
  void ShowText(int tree, UiText& text) const;

  /// Fills the pictures of the pages from the baked plates of every species that has them.
  void AddAlPagesSprite();

 private:
  int GuideCount() const { return static_cast<int>(guide_pages.size()); }
  int LastPage() const { return static_cast<int>(imageSequence.size()) - 1; }
  void HidePages();
  void ShowOnlyGuide(int index);
  std::vector<Subscription> subscriptions_;
};

}  // namespace knoll
