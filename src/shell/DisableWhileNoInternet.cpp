/*
 * Applies the result of EntreScene::WrongTime: a stopped button recovers on a later activation,
 * while a hidden object is not shown again here.
 */
#include "shell/DisableWhileNoInternet.h"

#include "engine/Object.h"
#include "engine/ui/UiButton.h"
#include "shell/EntreScene.h"

namespace knoll {

void DisableWhileNoInternet::Stop() {
  const bool wrong = EntreScene::WrongTime();
  if (onlyStopButton) {
    if (auto* button = object().Get<UiButton>()) button->SetInteractable(!wrong);
  } else if (wrong) {
    object().SetActive(false);
  }
}

}  // namespace knoll
