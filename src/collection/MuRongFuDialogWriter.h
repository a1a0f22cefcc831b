#pragma once

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "shell/TypewriterEffect.h"

namespace knoll {

class MRFsay;

/// What the merchant's box publishes for the run.
struct MuRongFuDialogWriterState {
  /// His line has ended while a return gift was due.
  Event<> ReturnGift;
};

inline MuRongFuDialogWriterState& DialogWriterStatics() {
  return Statics<MuRongFuDialogWriterState>();
}

/// The merchant's typing box. It starts each line at once, keeps his greeting on show while the player
/// answers, finishes a page on a double tap, and hands over a return gift when his line ends.
class MuRongFuDialogWriter : public TypewriterEffect {
 public:
  /// Two presses closer than this finish the page at once.
  static constexpr double kDoubleTap = 0.3;

  // Scene data.
  Ref<Object> helloPanel;
  Ref<MRFsay> mrfsay;

  /// The game time of the last press.
  double lastTime = -1;

  void SetUp() override;
  void GetPages(std::vector<std::string> p) override;
  void Update() override;
  void End() override;

 private:
  void ReturnGiftNow();
};

}  // namespace knoll
