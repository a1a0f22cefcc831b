#pragma once

#include <optional>
#include <vector>

#include "Pitch.h"
#include "Score.h"

namespace knoll::composer {

/// A chord of a part and the stretch of it that the chord fills, in quarter notes from the part's start.
struct ChordSpan {
  double start = 0;
  double length = 0;
  std::optional<Chord> chord;  // empty where the harmony rests
};

/// Adds to `voice` what its style plays over `spans`, placed `offset` quarter notes into the piece.
/// `lastVoicing` carries a pad's chord from one part to the next so that it moves smoothly across.
void Accompany(Voice& voice, const std::vector<ChordSpan>& spans, double offset,
               std::vector<int>& lastVoicing);

}  // namespace knoll::composer
