#pragma once

namespace knoll {

/// What the letter store publishes for the run: whether a letter waits behind its button or is being read.
struct NewLettreState {
  enum class LettreState { none, newLettre, reading };
  LettreState lettreState = LettreState::none;
};

}  // namespace knoll
