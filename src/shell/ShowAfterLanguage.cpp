/*
 * Matches the object's active flag to whether a language is set, calling SetActive only when the
 * two differ.
 */
#include "shell/ShowAfterLanguage.h"

#include "shell/LocalizasionState.h"

namespace knoll {

void ShowAfterLanguage::LateStep() {
  if (!shown) return;
  const bool chosen = LocalizasionStatics().langue != Language::none;
  if (shown->ActiveSelf() != chosen) shown->SetActive(chosen);
}

}  // namespace knoll
