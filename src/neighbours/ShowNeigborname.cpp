/*
 * Labels the visited hill with its keeper's public name, taken from the state that the visit
 * search filled. The same start stores today as the visit date and notes whether the keeper is a
 * neighbour, which Travel uses to reckon the reward.
 */
#include "neighbours/ShowNeigborname.h"

#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "neighbours/SaveCloudMaster.h"
#include "neighbours/SaveCloudMasterState.h"
#include "neighbours/TravelState.h"
#include "shell/BasicMethod.h"
#include "shell/LocalizasionState.h"
#include "shell/TempSave.h"

namespace knoll {

std::string HillLabel(const std::string& publicName, bool english) {
  if (publicName.empty()) return "^_^";
  return publicName + (english ? "'s Hill" : "的山");
}

void ShowNeigborname::Started() {
  TempSave::SetString("visiteNeighborDate", TodayText());
  const SaveCloudMasterState& hill = SaveCloudStatics();
  const std::string name =
      BasicMethod::ConstructName(hill.neighbor_name, static_cast<Language>(hill.neighbor_langue));
  // Likes or a comment later in the visit may add the keeper to the list, but do not by themselves
  // change this flag.
  Statics<ShowNeigbornameState>().friend_ = SaveCloudMaster::IsNeighbor(hill.neighbor_id);
  nname = name;
  // Another player's name is shown as typed: no markup of theirs is obeyed.
  if (UiText* label = text.get())
    label->SetPlainText(HillLabel(name, Statics<LocalizasionState>().langue == Language::en));
}

}  // namespace knoll
