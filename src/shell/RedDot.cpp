/*
 * Removes the dot when its parent's button is clicked and counts that click in a preference. The
 * dots share this one count.
 */
#include "shell/RedDot.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "platform/store/PreferenceStore.h"

namespace knoll {
namespace {

constexpr const char* kClickedKey = "red_dot";

}  // namespace

void RedDot::Started() {
  platform::PreferenceStore& prefs = *Platform().prefs;
  // The eighth click stores 8, the first value above the limit, so later dots go before they
  // subscribe.
  if (prefs.GetInt(kClickedKey, 0) > kMostClicked) {
    world().Destroy(object());
    return;
  }
  Object* parent = object().Parent();
  auto* button = parent ? parent->Get<UiButton>() : nullptr;
  if (!button) return;
  onClick_ = button->onClick.Subscribe([this] {
    platform::PreferenceStore& store = *Platform().prefs;
    store.SetInt(kClickedKey, store.GetInt(kClickedKey, 0) + 1);
    onClick_.Reset();
    world().Destroy(object());
  });
}

}  // namespace knoll
