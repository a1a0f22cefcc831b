/*
 * Runs the mushroom window: it chooses the buttons to show, then applies toggles or asks for a
 * patch. CheckWindow decides by two things, whether a patch already stands and whether any toggle
 * is pending. Sowing is only requested here through SowChampigon, and the count comes back in
 * lastSown. Both the toggles and that count live in the shared mushroom state.
 */
#include "garden/PayChampignon.h"

#include <numeric>

#include "engine/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "garden/FlowerMasterState.h"
#include "garden/GardenState.h"
#include "garden/MushroomState.h"
#include "garden/ObjectsMaster.h"
#include "shell/ReadMenuCsv.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr int kHeartPrice = 5;

void Show(Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Bind(Object* button, std::vector<Subscription>& subscriptions, std::function<void()> action) {
  if (UiButton* b = button ? button->Get<UiButton>() : nullptr)
    subscriptions.push_back(b->onClick.Subscribe(std::move(action)));
}

}  // namespace

void PayChampignon::Started() {
  Bind(b_sow_bySeed, subscriptions_, [this] { PaySow(); });
  Bind(b_sow_byHeaart, subscriptions_, [this] { HeartSow(); });
  Bind(b_unlock, subscriptions_, [this] { PayLock(); });
  if (!FlowerStatics().all_champigons.empty()) ShowSown();
}

void PayChampignon::ShowSown() {
  if (yaokong_button) yaokong_button->color = greenbutton;
}

void PayChampignon::Hide() {
  if (tip && tip->object().Parent()) tip->object().Parent()->SetActive(false);
}

void PayChampignon::CheckWindow() {
  const MushroomKinds& change = MushroomStatics().change;
  // Kept in the member because PayLock later reads it to decide whether there is anything to
  // apply.
  money = std::accumulate(change.begin(), change.end(), 0);
  if (FlowerStatics().all_champigons.empty()) {
    const bool changed = money > 0;
    if (tip) tip->SetText(ReadMenuCsv::GetContent(changed ? "mogu_unlock" : "mogu_sow"));
    Show(b_unlock, changed);
    Show(b_sow_byHeaart, !changed);
    Show(b_sow_bySeed, !changed);
    return;
  }
  // With a patch standing there is nothing to choose, so the window shows a tip and closes itself.
  Tip_Disposable::ShowMenucsv("mogu_sowed");
  ShowSown();
  Hide();
}

void PayChampignon::PaySow() {
  Sow();
}

void PayChampignon::HeartSow() {
  // Checked before sowing, because the removal would take fewer than five hearts without
  // complaint.
  if (ObjectsMaster::GetAmount(Objects::FruitHeart) < kHeartPrice) {
    Tip_Disposable::ShowMenucsv("mogu_noheart");
    return;
  }
  Sow();
  // Hearts pay only for a patch that was sown.
  if (MushroomStatics().lastSown > 0)
    if (ObjectsMaster* master = ObjectStatics().instance.get())
      master->RemoveSomeObject(Objects::FruitHeart, kHeartPrice);
}

void PayChampignon::PayLock() {
  if (money <= 0) return;
  Unlock();
  money = 0;
}

void PayChampignon::Sow() {
  // Cleared first, so that when nothing gets sown HeartSow does not see the count of an earlier
  // patch and charge for it. The listeners must record their count before Raise returns.
  MushroomStatics().lastSown = 0;
  MushroomStatics().SowChampigon.Raise();
  Tip_Disposable::ShowMenucsv("mogu_sowed");
  ShowSown();
  Hide();
}

void PayChampignon::Unlock() {
  MushroomState& shared = MushroomStatics();
  MushroomKinds kinds = shared.unlockMushroom.value_or(MushroomKinds{});
  // Each marked kind is flipped: kinds {1, 0, 4} with change {1, 1, 0} become {0, 1, 4}. With no
  // kinds loaded, all start as off.
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (shared.change[i] > 0) kinds[i] = kinds[i] < 1 ? 1 : 0;
  // Cleared before CheckWindow runs, which then counts 0 and swaps the unlock button for the
  // sowing ones.
  shared.change = {};
  shared.unlockMushroom = kinds;
  SaveMushroomKinds(kinds);
  shared.Unlocked.Raise();
  CheckWindow();
}

}  // namespace knoll
