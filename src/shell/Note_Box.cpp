/*
 * Makes the first box created the shared instance; a later one logs, destroys itself and leaves
 * that instance in place. ChangeText does nothing when no text component was set or found.
 */
#include "shell/Note_Box.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "platform/device/Log.h"

namespace knoll {

void Note_Box::Created() {
  Note_BoxState& state = Statics<Note_BoxState>();
  if (state.instance) {
    platform::Log("删除多余脚本！");
    world().Destroy(*this);
    return;
  }
  state.instance = this;
  if (!text) text = object().Get<UiText>();
}

void Note_Box::ChangeText(std::string_view content) {
  if (text) text->SetText(content);
}

}  // namespace knoll
