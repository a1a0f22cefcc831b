/*
 * Puts show_longer_days, a number or "?", between two menu texts; a later change shows only after
 * another Refresh.
 */
#include "garden/LongerDaysText.h"

#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "shell/ReadMenuCsv.h"

namespace knoll {

void LongerDaysText::Refresh() {
  if (label)
    label->SetText(ReadMenuCsv::GetContent("t-choosetreelonger") + SeedPanelStatics().show_longer_days +
                   ReadMenuCsv::GetContent("t-day"));
}

}  // namespace knoll
