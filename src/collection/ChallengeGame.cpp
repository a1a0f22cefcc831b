#include "collection/ChallengeGame.h"

#include <fmt/format.h>

#include "engine/Services.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "platform/store/PreferenceStore.h"
#include "shell/ReadMenuCsv.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

/// A menu text with its {0} filled in; the text as it stands when it does not take it.
std::string Filled(std::string_view key, int value) {
  const std::string text = ReadMenuCsv::GetContent(key);
  try {
    return fmt::format(fmt::runtime(text), value);
  } catch (const fmt::format_error&) {
    return text;
  }
}

}  // namespace

void ChallengeGame::Finish() {
  ChallengeGameState& state = ChallengeStatics();
  // The songs are counted before the pledge is cleared, so the toast tells what the run paid.
  const int songs = state.count * state.pledge;
  state.record = state.count;
  state.pledge = 0;
  state.count = 0;
  state.finish = true;
  ObjectsMaster* objects = ObjectStatics().instance.get();
  if (objects) objects->SaveObject();
  if (state.recorder_num < state.record) {
    Tip_Disposable::Show(Filled("t-callwinner", songs));
    if (objects) objects->PlayFrog();
  } else {
    Tip_Disposable::Show(Filled("t_outchallenge", songs));
  }
  Platform().prefs->SetInt("oldrecord", state.record);
  state.downloadtime = 0;
  if (objects) state.usedtime = static_cast<int>(objects->world().Time().game) - state.starttime;
}

}  // namespace knoll
