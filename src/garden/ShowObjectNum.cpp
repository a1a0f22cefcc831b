/*
 * Reads the held amount at the start and on every object change, writes it to the label, and
 * switches its own object on or off.
 */
#include "garden/ShowObjectNum.h"

#include <string>

#include "engine/Object.h"
#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"

namespace knoll {

bool CountShown(int num, int lastNum, bool differenceOnly, bool shownNow) {
  if (num <= 0) return false;
  if (!differenceOnly) return true;
  return num != lastNum ? true : shownNow;
}

void ShowObjectNum::Started() {
  label_ = object().GetInChildren<UiText>(true);
  Check();
  onChange_ = ObjectStatics().ObjectsChange.Subscribe([this] { Check(); });
}

void ShowObjectNum::Check() {
  num = ObjectsMaster::GetAmount(myName);
  if (label_) label_->SetText(std::to_string(num));
  const bool shown = CountShown(num, lastNum, onlyShowDifference, object().ActiveSelf());
  if (shown != object().ActiveSelf()) object().SetActive(shown);
  // Stored after the comparison; stored before it, the two counts would always match and a change
  // could not turn the view on.
  lastNum = num;
}

}  // namespace knoll
