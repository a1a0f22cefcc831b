#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class QuitGame;

struct QuitGameState {
  Ref<QuitGame> instance;
};

/// The way off the hill: the back key with no panel open asks whether to leave (on a neighbour's hill it
/// says to go home first), and a new day found during play shows the panel that ends the day's play.
class QuitGame : public Component {
 public:
  Ref<Object> quitPanel;
  Ref<Object> forceQuitPanel;

  void Created() override;
  void Step() override;

  void Panel();
  void Quit();
  void NeighbourTip();
  void NextDayForceQuit();
};

}  // namespace knoll
