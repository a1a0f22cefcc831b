/*
 * Keeps the parts around the plant book's pages in step with the species on show and the cards
 * that have come. A contents entry shows itself once its species is in the shared unlocked list; a
 * press turns the book first and then raises UnlockChangeTree. The name label and the card slots
 * hear that event and the pager's ChangeTree alike, and redraw from the species number alone, so
 * they need no reference to the book or to each other.
 */
#include "letters/PlantBookParts.h"

#include <algorithm>

#include "collection/Card.h"
#include "collection/CardMasterState.h"
#include "engine/render/Resources.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "letters/PlantBookPageControl.h"
#include "shell/ReadTreeCsv.h"

namespace knoll {
namespace {

constexpr int kShortDeckSpecies = 10;
constexpr int kShortDeckCards = 3;

// A linear search of the shared list, read afresh on every call, so a caller sees a species as
// soon as it is added there.
bool Unlocked(Tree tree) {
  const std::vector<Tree>& unlocked = CardStatics().unlockedTree;
  return std::find(unlocked.begin(), unlocked.end(), tree) != unlocked.end();
}

}  // namespace

void Stop_PlantBookSlide::Activated() {
  if (plantBookPageControl) plantBookPageControl->allow_slidePage = false;
}

void Stop_PlantBookSlide::Deactivated() {
  if (plantBookPageControl) plantBookPageControl->allow_slidePage = true;
}

void UnlockTreeButton::Created() {
  if (!image) image = object().Get<UiImage>();
  // Clears the flag when there is no image, because Started and Unlock use image unchecked while
  // the flag is set; the whole object is then shown and hidden instead.
  if (!onlyCacheImage || !image) onlyCacheImage = false;
  if (!button) button = object().Get<UiButton>();
}

void UnlockTreeButton::Started() {
  cards_ = CardStatics().HaveNewCards.Subscribe([this] { Unlock(); });
  if (onlyCacheImage)
    image->SetEnabled(false);
  else
    object().SetActive(false);
  // Activated does nothing until this is set, so an activation that comes before Started has
  // subscribed and hidden the entry makes no check.
  started_ = true;
  Unlock();
  if (button) click_ = button->onClick.Subscribe([this] { JumpTo(); });
}

void UnlockTreeButton::Activated() {
  if (started_ && everyEnableCheck) Unlock();
}

void UnlockTreeButton::Unlock() {
  const bool open = Unlocked(spiecies);
  if (onlyCacheImage)
    image->SetEnabled(open);
  else
    object().SetActive(open);
}

void UnlockTreeButton::JumpTo() {
  if (PlantBookPageControl* book = PlantBookStatics().instance.get()) book->ToPage(spiecies);
  // Raised even when no book is registered, so the name and the card slots still change.
  PlantBookStatics().UnlockChangeTree.Raise(static_cast<int>(spiecies));
}

void ShowTreeName::Created() {
  if (!text) text = object().Get<UiText>();
  pager_ = PlantBookStatics().ChangeTree.Subscribe([this](int tree) { ShowName(tree); });
  contents_ = PlantBookStatics().UnlockChangeTree.Subscribe([this](int tree) { ShowName(tree); });
}

void ShowTreeName::Started() {
  // A page may have named its species before this label first started.
  if (parent && (!text || text->Text().empty())) parent->SetActive(false);
}

void ShowTreeName::ShowName(int tree) {
  const std::string_view name = TreeName(static_cast<Tree>(tree));
  if (parent) parent->SetActive(true);
  if (text) text->SetText(ReadTreeCsv::TreeName(name));
  if (latinText) latinText->SetText(ReadTreeCsv::TreeLatinName(name));
}

void SpecificCard::Created() {
  if (!image) image = object().Get<UiImage>();
  pager_ = PlantBookStatics().ChangeTree.Subscribe([this](int tree) { ShowMyCard(tree); });
  contents_ = PlantBookStatics().UnlockChangeTree.Subscribe([this](int tree) { ShowMyCard(tree); });
}

void SpecificCard::ShowMyCard(int species) {
  if (myIndex == 0 || !image) return;
  // The one species with three pictures hides the slots it has no card for.
  if (species == kShortDeckSpecies) {
    if (myIndex > kShortDeckCards) {
      object().SetActive(false);
      return;
    }
  } else {
    // Brings back a slot that species 10 had hidden. The subscriptions are made in Created and are
    // not dropped on hiding.
    object().SetActive(true);
  }
  const std::vector<std::string>& cards = CardStatics().unlockedCard;
  // Received cards are listed as species, semicolon, slot: slot 3 of species 12 looks for "12;3".
  const bool received = std::find(cards.begin(), cards.end(),
                                  std::to_string(species) + ";" + std::to_string(myIndex)) != cards.end();
  const Sprite card = received ? GetCardSprite(species, myIndex) : Sprite{};
  // An empty sprite means either that the card has not come or that its picture could not be had;
  // both show the slot's own picture in transC.
  image->sprite = card.Empty() ? originSprite : card;
  image->color = card.Empty() ? transC : Color{1, 1, 1, 1};
}

Sprite SpecificCard::GetCardSprite(int tree, int num) const {
  Resources* resources = Resources::Of(world());
  if (resources == nullptr) return {};
  return resources->Picture(CardPicturePath(static_cast<Tree>(tree), std::clamp(num, 1, 9)),
                            object().Scene());
}

}  // namespace knoll
