/*
 * Offers one kind of held object for lengthening a tree's life. A press checks the count last read
 * by Amount, closes the seed panel, and hands the panel a number of days together with the text to
 * show for it. The kind to be used up is left in the shared beUsedObject; nothing is taken from
 * the stock here.
 */
#include "garden/LongerDayButton.h"

#include <fmt/format.h>

#include "engine/Services.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "garden/SeedPanel.h"
#include "platform/store/Random.h"
#include "shell/ReadMenuCsv.h"
#include "shell/Tip_Disposable.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

constexpr int kLightLow = 5, kLightEnd = 11;
constexpr int kRandomLow = 7, kRandomEnd = 16;

/// "Longer stay: 3 days".
std::string CouldLongerText(const std::string& shown) {
  return fmt::format("{} {}{}", ReadMenuCsv::GetContent("t-couldlonger"), shown,
                     ReadMenuCsv::UnitAfterNumber("t-day"));
}

}  // namespace

void LongerDayButton::Created() {
  if (UiButton* button = object().Get<UiButton>())
    subscriptions_.push_back(button->onClick.Subscribe([this] { random ? RandomLonger() : Longer(); }));
  // Subscribed at creation and not at activation, since a hidden button must still hear of new
  // objects to show itself again.
  subscriptions_.push_back(ObjectStatics().ObjectsChange.Subscribe([this] { Amount(); }));
}

void LongerDayButton::Activated() {
  Amount();
}

void LongerDayButton::Amount() {
  num = ObjectsMaster::GetAmount(myObject);
  if (amount) amount->SetText(std::to_string(num));
  // Activating the object runs Activated, which comes back here; the comparison ends that circle,
  // because the state then already matches.
  if (object().ActiveSelf() != (num >= minAmount)) object().SetActive(num >= minAmount);
}

void LongerDayButton::Longer() {
  SeedPanel* panel = SeedPanelStatics().instance.get();
  if (num < minAmount || !panel) return;
  panel->CacheSeedPanel();
  ObjectStatics().beUsedObject = myObject;
  // When LightOfTheHour holds for this kind, the days are drawn at random and the player sees only
  // "?"; otherwise the fixed longerDays is used and shown.
  const bool hidden = LightOfTheHour(myObject, TimeOnHillStatics().day);
  const int days = hidden ? Platform().random->Integer(kLightLow, kLightEnd) : longerDays;
  const std::string shown = hidden ? std::string("?") : std::to_string(days);
  Tip_Disposable::Show(CouldLongerText(shown));
  panel->LongerHowManyDays(days, shown);
}

void LongerDayButton::RandomLonger() {
  SeedPanel* panel = SeedPanelStatics().instance.get();
  if (num < minAmount || !panel) return;
  Tip_Disposable::Show(CouldLongerText("?"));
  panel->CacheSeedPanel();
  // The draw replaces the days given to the constructor, which this kind of button does not use.
  longerDays = Platform().random->Integer(kRandomLow, kRandomEnd);
  panel->LongerHowManyDays(longerDays, "?");
  // Always Video, whatever kind the button itself counts.
  ObjectStatics().beUsedObject = Objects::Video;
}

}  // namespace knoll
