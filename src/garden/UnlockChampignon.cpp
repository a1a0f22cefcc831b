/*
 * Drives one mushroom toggle on top of a list of kinds that all toggles share. The first toggle
 * created loads that list, and the later ones reuse it. A click changes only the toggle's pending
 * value and its mark in the shared change array; the Unlocked event makes it read the list again.
 */
#include "garden/UnlockChampignon.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "garden/MushroomState.h"
#include "platform/device/Log.h"
#include "platform/store/SaveStore.h"

namespace knoll {
namespace {

constexpr const char* kKindsKey = "unlockMushroom";

}  // namespace

std::optional<MushroomKinds> LoadMushroomKinds() {
  try {
    platform::SaveStore& store = *Platform().store;
    if (!store.KeyExists(kKindsKey)) return std::nullopt;
    const platform::Json saved = store.Get(kKindsKey, platform::SaveStore::kMainDocument);
    // A list of another length is not used even in part; the caller then falls back to its
    // default.
    if (!saved.is_array() || saved.size() != MushroomKinds{}.size()) return std::nullopt;
    MushroomKinds kinds{};
    for (std::size_t i = 0; i < kinds.size(); ++i)
      kinds[i] = saved[i].is_number_integer() ? saved[i].get<int>() : 0;
    return kinds;
  } catch (const std::exception& error) {
    platform::Log(std::string("读取蘑菇种类失败：") + error.what());
    return std::nullopt;
  }
}

void SaveMushroomKinds(const MushroomKinds& kinds) {
  try {
    Platform().store->Put(kKindsKey, platform::Json(kinds), platform::SaveStore::kMainDocument);
  } catch (const std::exception& error) {
    platform::Log(std::string("保存蘑菇种类失败：") + error.what());
  }
}

void UnlockChampignon::Created() {
  MushroomState& shared = MushroomStatics();
  if (!shared.unlockMushroom) {
    shared.unlockMushroom = LoadMushroomKinds();
    if (!shared.unlockMushroom) {
      MushroomKinds kinds{};
      // With nothing usable saved, one kind starts unlocked. This default lives in memory only and
      // is not written here.
      kinds[kFallbackMushroom] = 1;
      shared.unlockMushroom = kinds;
    }
  }
  if (!sprite) sprite = object().Get<UiImage>();
  if (UiButton* button = object().Get<UiButton>())
    subscriptions_.push_back(button->onClick.Subscribe([this] { Lock(); }));
  subscriptions_.push_back(shared.Unlocked.Subscribe([this] { Fresh(); }));
  Fresh();
}

void UnlockChampignon::Activated() {
  Fresh();
}

void UnlockChampignon::Fresh() {
  MushroomState& shared = MushroomStatics();
  // myIndex must be a valid position in both shared arrays.
  const auto index = static_cast<std::size_t>(myIndex);
  // Both values are set together, so a pending click is dropped when the toggle is shown again.
  myValue = myNewValue = shared.unlockMushroom && (*shared.unlockMushroom)[index] > 0;
  Colour();
  shared.change[index] = 0;
}

void UnlockChampignon::Lock() {
  myNewValue = !myNewValue;
  Colour();
  // The mark compares with the applied value instead of counting clicks: two clicks bring it back
  // to 0.
  MushroomStatics().change[static_cast<std::size_t>(myIndex)] = myNewValue != myValue ? 1 : 0;
}

void UnlockChampignon::Colour() {
  if (sprite) sprite->color = myNewValue ? Color::White() : gray;
}

}  // namespace knoll
