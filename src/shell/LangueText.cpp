/*
 * Overrides the text's font size once at start, in English and for sizes above 0; the default -1
 * changes nothing.
 */
#include "shell/LangueText.h"

#include "engine/Object.h"
#include "engine/ui/UiText.h"
#include "shell/LocalizasionState.h"

namespace knoll {

void LangueText::Started() {
  if (LocalizasionStatics().langue != Language::en || fontSize_abc <= 0) return;
  if (UiText* text = object().Get<UiText>()) text->fontSize = static_cast<float>(fontSize_abc);
}

}  // namespace knoll
