/*
 * Polls the back key each step and leaves it alone while a menu is open or GestureOffStatics().sum
 * holds an entry. Otherwise it answers the key with the quit panel, or with a tip when visiting a
 * neighbour.
 */
#include "shell/QuitGame.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "shell/EntreSceneState.h"
#include "shell/GestureOffObject.h"
#include "shell/StopMoveCamera.h"
#include "shell/Tip_Disposable.h"

namespace knoll {

void QuitGame::Created() {
  Statics<QuitGameState>().instance = this;
}

void QuitGame::Step() {
  // An open panel takes the press, whether it runs before or after this step.
  if (StopMoveCameraStatics().menusOn || !GestureOffStatics().sum.empty()) return;
  if (!BackKeyUnanswered(world())) return;
  // Marked as answered before acting, so one press is not taken twice.
  AnswerBackKey(world());
  if (EntreStatics().neighbor) {
    NeighbourTip();
  } else {
    Panel();
  }
}

void QuitGame::Panel() {
  if (quitPanel) quitPanel->SetActive(true);
}

void QuitGame::Quit() {
  // The platform may supply no quit function, in which case nothing happens.
  if (Platform().quit) Platform().quit();
}

void QuitGame::NeighbourTip() {
  Tip_Disposable::ShowMenucsv("t_neighbordontquit");
}

void QuitGame::NextDayForceQuit() {
  if (forceQuitPanel) forceQuitPanel->SetActive(true);
}

}  // namespace knoll
