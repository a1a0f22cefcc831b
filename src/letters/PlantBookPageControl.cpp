/*
 * Turns the pages of the plant book and shows a plate or its locked notice, depending on the
 * cards' list of unlocked trees. One number, page_num, holds the position: 1 - GuideCount() up to
 * 0 are the contents pages, and 1 upwards are plates, two for each species. The turning methods
 * change it within their limits and call ToPage, which hands numbers of 0 or less to MainPage.
 * Plate numbers are also the indexes of imageSequence, so the two must stay aligned.
 */
#include "letters/PlantBookPageControl.h"

#include <algorithm>

#include "collection/CardMasterState.h"
#include "engine/Services.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "platform/device/Log.h"
#include "platform/store/FileSystem.h"
#include "shell/LocalizasionState.h"
#include "shell/ReadMenuCsv.h"
#include "shell/ReadTreeCsv.h"
#include "shell/Slide.h"

namespace knoll {
namespace {

constexpr int kPagesPerContentsPage = 20;

bool Unlocked(int tree) {
  const std::vector<Tree>& unlocked = CardStatics().unlockedTree;
  return std::find(unlocked.begin(), unlocked.end(), static_cast<Tree>(tree)) != unlocked.end();
}

std::string PlatePath(int tree, int side) {
  // Only the number is clamped and padded to two digits: tree 7 gives "book07-", followed by its
  // name and the side.
  const int number = std::clamp(tree, 0, 99);
  return "Pages/book" + std::string(number < 10 ? "0" : "") + std::to_string(number) + "-" +
         std::string(TreeName(static_cast<Tree>(tree))) + std::to_string(side);
}

}  // namespace

// With 4 guide pages, page 45 gives 45 / 20 = 2, and page 95 gives 4, held to 3. Zero and small
// negative pages give 0. The max keeps the upper bound from falling below the lower one when there
// are no guides.
int ContentsPageOf(int page, int guidePages) {
  return std::clamp(page / kPagesPerContentsPage, 0, std::max(guidePages - 1, 0));
}

void PlantBookPageControl::SetUp() {
  PlantBookState& state = PlantBookStatics();
  if (state.instance && state.instance.get() != this) {
    platform::Log("删除多余脚本！");
    // A surplus control leaves before it subscribes to anything, so one press or slide does not
    // turn two pages.
    world().Destroy(*this);
    return;
  }
  state.instance = this;
  fileName = std::string(ReadTreeCsv::kTable);
  ReadCsv::SetUp();
  if (plant_button)
    subscriptions_.push_back(plant_button->onClick.Subscribe([this] { CurrentPlantTable(); }));
  if (lastButton) subscriptions_.push_back(lastButton->onClick.Subscribe([this] { PageLast2(); }));
  if (nextButton) subscriptions_.push_back(nextButton->onClick.Subscribe([this] { PageNext2(); }));
  SlideState& slide = SlideStatics();
  subscriptions_.push_back(slide.SlideToLeft.Subscribe([this] { SlidePageNext(); }));
  subscriptions_.push_back(slide.SlideToRight.Subscribe([this] { SlidePageLast(); }));
  // The book starts at its first contents page: with 3 guides this is -2, which MainPage maps to
  // guide 0.
  page_num = 1 - GuideCount();
}

void PlantBookPageControl::ToPage() {
  if (page_num > LastPage()) return;
  if (page_num <= 0) {
    MainPage();
    if (pageText) pageText->SetText("");
    return;
  }
  if (showCards_star) showCards_star->SetActive(true);
  for (const Ref<Object>& guide : guide_pages)
    if (guide) guide->SetActive(false);
  treeNum = spiecies = SpeciesOfPage(page_num);
  PlantBookStatics().ChangeTree.Raise(spiecies);
  // Odd pages show the title side, even pages the base side. This must be set before ShowText,
  // which takes its column from it.
  currentIsfirstPage = page_num % 2 == 1;
  const bool open = Unlocked(spiecies);
  UiImage* shown = currentIsfirstPage ? titleImage.get() : basImage.get();
  UiImage* other = currentIsfirstPage ? basImage.get() : titleImage.get();
  UiText* text = currentIsfirstPage ? firstPage.get() : secondPage.get();
  UiText* otherText = currentIsfirstPage ? secondPage.get() : firstPage.get();
  if (shown) {
    shown->SetSprite(imageSequence[static_cast<std::size_t>(page_num)]);
    // A locked species hides only its picture; the text stays visible and carries the locked
    // notice.
    shown->object().SetActive(open);
  }
  if (text) {
    ShowText(spiecies, *text);
    text->object().SetActive(true);
  }
  if (other) other->object().SetActive(false);
  if (otherText) otherText->object().SetActive(false);
  if (pageText) pageText->SetText(std::to_string(page_num));
}

void PlantBookPageControl::ToPage(Tree tree) {
  page_num = FirstPageOf(static_cast<int>(tree));
  ToPage();
  // ToPage may have returned early or shown a contents page, so the guides are hidden here in
  // every case.
  for (const Ref<Object>& guide : guide_pages)
    if (guide) guide->SetActive(false);
}

void PlantBookPageControl::PageNext() {
  if (page_num + 1 == static_cast<int>(imageSequence.size())) return;
  ++page_num;
  ToPage();
}

void PlantBookPageControl::PageLast() {
  if (page_num == 1 - GuideCount()) return;
  --page_num;
  ToPage();
}

void PlantBookPageControl::PageNext2() {
  // With 3 species the list has 7 entries: page 4 may go on to 6, but page 5 stays, as 7 would lie
  // past the end. The size is cast first because page_num can be negative.
  if (page_num >= static_cast<int>(imageSequence.size()) - 2) return;
  page_num += 2;
  ToPage();
}

void PlantBookPageControl::PageLast2() {
  // Page 2 steps back to 0, the last contents page; page 1 and the contents pages do not move.
  if (page_num <= 1) return;
  page_num -= 2;
  ToPage();
}

void PlantBookPageControl::SlidePageNext() {
  if (allow_slidePage) PageNext();
}

void PlantBookPageControl::SlidePageLast() {
  if (allow_slidePage) PageLast();
}

void PlantBookPageControl::HidePages() {
  for (UiImage* image : {titleImage.get(), basImage.get()})
    if (image) image->object().SetActive(false);
  for (UiText* text : {firstPage.get(), secondPage.get()})
    if (text) text->object().SetActive(false);
  if (showCards_star) showCards_star->SetActive(false);
  if (pageText) pageText->SetText("");
}

void PlantBookPageControl::ShowOnlyGuide(int index) {
  for (int i = 0; i < GuideCount(); ++i)
    if (Object* guide = guide_pages[static_cast<std::size_t>(i)].get()) guide->SetActive(i == index);
}

void PlantBookPageControl::MainPage() {
  HidePages();
  // Coming from a plate, the number drops to 0 and so shows the last guide. With 3 guides, pages
  // -2, -1 and 0 show guides 0, 1 and 2.
  page_num = std::min(page_num, 0);
  ShowOnlyGuide(std::clamp(page_num + GuideCount() - 1, 0, std::max(GuideCount() - 1, 0)));
}

void PlantBookPageControl::CurrentPlantTable() {
  HidePages();
  const int index = ContentsPageOf(page_num, GuideCount());
  ShowOnlyGuide(index);
  // Inverts MainPage's formula so that turning goes on from the guide shown: page 45 with 4 guides
  // shows guide 2 and sets page_num to -1.
  page_num = index - GuideCount() + 1;
}

void PlantBookPageControl::ShowText(int tree, UiText& text) const {
  if (!Unlocked(tree)) {
    text.SetText(ReadMenuCsv::GetContent("t-lockedpage"));
    return;
  }
  // The table has two text columns per language, "1" for the title side and "2" for the base side.
  const std::string column =
      std::string(LanguageName(LocalizasionStatics().langue)) + (currentIsfirstPage ? "1" : "2");
  text.SetText(GetStringByIdAndName(TreeName(static_cast<Tree>(tree)), column, true));
}

void PlantBookPageControl::AddAlPagesSprite() {
  // The blank entry at 0 makes the index equal the page number, so the first species gets pages 1
  // and 2.
  std::vector<std::string> pages(1);
  for (int tree = kFirstSpecies; tree <= kLastSpecies; ++tree) {
    // The file of side 1 answers for both sides. An unpainted species still adds two empty
    // entries, or all later species would move to wrong pages.
    const bool painted = Platform().files->Exists(Platform().assetDir / (PlatePath(tree, 1) + ".png"));
    pages.push_back(painted ? PlatePath(tree, 1) : "");
    pages.push_back(painted ? PlatePath(tree, 2) : "");
  }
  imageSequence = std::move(pages);
}

}  // namespace knoll
