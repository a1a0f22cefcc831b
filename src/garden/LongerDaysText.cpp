#include "garden/LongerDaysText.h"

#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "garden/GardenTexts.h"

namespace knoll {

void LongerDaysText::Refresh() {
  if (label)
    label->SetText(MenuText("t-choosetreelonger") + SeedPanelStatics().show_longer_days + MenuText("t-day"));
}

}  // namespace knoll
