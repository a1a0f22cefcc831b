/*
 * Keeps the rain setting in step across three places: the member, the stored preference and the
 * row of signs.
 */
#include "sky/SetRainLimit.h"

#include "engine/Services.h"
#include "platform/store/PreferenceStore.h"
#include "sky/WeatherMasterState.h"

namespace knoll {

void SetRainLimit::Started() {
  rainLimit = Platform().prefs->GetFloat(kRainLimitKey, 1);
  ShowSigns();
}

void SetRainLimit::Up() {
  if (rainLimit < kMost) {
    rainLimit += 1;
    ShowAndStore();
  }
}

void SetRainLimit::Down() {
  if (rainLimit >= 0) {
    rainLimit -= 1;
    ShowAndStore();
  }
}

void SetRainLimit::ShowAndStore() {
  Platform().prefs->SetFloat(kRainLimitKey, rainLimit);
  ShowSigns();
}

void SetRainLimit::ShowSigns() {
  // At a limit of 1, signs 0 and 1 are lit; at -1 none is.
  for (std::size_t i = 0; i < signs.size(); ++i)
    if (signs[i]) signs[i]->SetActive(rainLimit >= static_cast<float>(i));
}

}  // namespace knoll
