#pragma once

#include <optional>

#include "engine/World.h"
#include "platform/store/Json.h"

namespace knoll {

/// The weekend challenge of the run: the pledge and the score of the running challenge, and the day's record
/// as last read from the server.
struct ChallengeGameState {
  /// Fruit Hearts pledged; 0 when no challenge runs.
  int pledge = 0;
  /// Right answers so far.
  int count = 0;
  /// Today's challenge is over.
  bool finish = false;
  /// Right answers of the last challenge.
  int record = 0;
  /// The winner's panel was offered.
  bool winnercomment = false;
  int starttime = 0;
  int usedtime = 0;
  /// Game time of the last download; 0 to download again.
  double downloadtime = 0;
  /// The day's record as read, when there is one.
  std::optional<platform::Json> cmsData;
  /// The day's best count.
  int recorder_num = 0;
  bool downloading = false;
};

inline ChallengeGameState& ChallengeStatics() {
  return Statics<ChallengeGameState>();
}

}  // namespace knoll
