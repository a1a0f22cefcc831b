#pragma once

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/World.h"

namespace knoll {

class NewLettre;

/// What the letter store publishes for the run: whether a letter waits behind its button or is being read.
struct NewLettreState {
  enum class LettreState { none = 0, newLettre = 1, haveRead = 2, reading = 3 };
  LettreState lettreState = LettreState::none;
  Ref<NewLettre> instance;
  /// A letter was opened: its pages are with the writer.
  Event<> NewLetter;
  /// This run keeps the prologue's letters.
  bool wedgeLetter = false;
};

inline NewLettreState& LettreStatics() {
  return Statics<NewLettreState>();
}

}  // namespace knoll
