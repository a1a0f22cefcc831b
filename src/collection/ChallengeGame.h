#pragma once

#include "collection/ChallengeGameState.h"
#include "engine/Component.h"

namespace knoll {

/// The weekend challenge: Fruit Hearts pledged on a run of card questions, and the day's record of the best
/// run.
class ChallengeGame : public Component {
 public:
  /// Ends the running challenge: its score becomes the record, and the closing toast counts its songs.
  static void Finish();
};

}  // namespace knoll
