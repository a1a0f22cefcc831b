#pragma once

#include "Audio.h"

namespace knoll::composer {

/// Every clip of the game is brought to this loudness, so that a caller's volume means the same for all.
constexpr double kTargetLoudness = -20.0;  // LUFS
/// No sample may come closer to full scale than this, which leaves room for the encoder's ripple.
constexpr double kPeakCeiling = -1.5;  // dBFS

/// Integrated loudness in LUFS, K-weighted and gated as broadcasters measure it. A clip shorter than
/// one 400 ms block is measured as one block padded with silence. Silence reads -inf.
double Loudness(const Audio& audio);

/// The largest sample magnitude in dBFS.
double PeakDecibels(const Audio& audio);

/// Scales the clip to the target loudness; where that would push a peak past the ceiling, a gentle
/// limiter holds the peaks down first. Returns the loudness reached.
double Normalise(Audio& audio);

}  // namespace knoll::composer
