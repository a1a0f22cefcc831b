/*
 * Writes the version label at start; a text set beforehand wins over the object's own.
 */
#include "shell/VersionNum.h"

#include "engine/Object.h"
#include "engine/ui/UiText.h"

namespace knoll {

void VersionNum::Started() {
  if (!text) text = object().Get<UiText>();
  if (text) text->SetText("version " + version);
}

}  // namespace knoll
