/*
 * Tests the language settings once at start and hides the object when the test fails.
 */
#include "shell/EnablePartly.h"

#include <algorithm>

#include "engine/Object.h"
#include "shell/Localizasion.h"

namespace knoll {

bool EnablePartlyKeeps(const std::vector<Language>& enabledLangue, bool foreignEnable, bool china,
                       Language langue) {
  // This flag overrides the list: outside China the object stays even when its list is only cn and
  // cnt and the language is another one.
  if (foreignEnable) return !china;
  if (langue == Language::none) return !enabledLangue.empty();
  return std::find(enabledLangue.begin(), enabledLangue.end(), langue) != enabledLangue.end();
}

void EnablePartly::Started() {
  const LocalizasionState& state = LocalizasionStatics();
  if (!EnablePartlyKeeps(enabledLangue, foreignEnable, state.china, state.langue)) object().SetActive(false);
}

}  // namespace knoll
