/*
 * Puts log lines on a text of the scene, newest on top, and also sends them to the platform log.
 * Started registers the text and keeps its parent across scene loads; before that, lines go to the
 * platform log alone.
 */
#include "letters/DebugShow.h"

#include <string>

#include "engine/Object.h"
#include "engine/ui/UiText.h"
#include "platform/device/Log.h"

namespace knoll {

void DebugShow::Started() {
  if (!text) text = object().Get<UiText>();
  if (Object* parent = object().Parent()) world().KeepAcrossLoads(*parent);
  Statics<DebugShowState>().show = text;
}

void DebugShow::Log(std::string_view debug) {
  if (UiText* show = Statics<DebugShowState>().show.get())
    show->SetPlainText(std::string(debug) + "\n" + show->Text());
  platform::Log(debug);
}

}  // namespace knoll
