#pragma once

#include <stdexcept>
#include <string>

#include "Audio.h"
#include "Score.h"

namespace knoll::composer {

struct OrchestraError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays a score on the instruments of a sound font and returns the stereo recording, from the first
/// note to the end of the room's ring.
Audio Perform(const Score& score, const std::string& soundFont);

}  // namespace knoll::composer
