#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace knoll {

class AudioSource;

/// How an ambience rests between two runs: a whole number of seconds from 20 up to, not including, 120.
inline constexpr int kAmbienceRestLow = 20;
inline constexpr int kAmbienceRestHigh = 120;

/// One run of an ambience on its source: it loops from silence, swells between peaks and troughs for a
/// stretch of half to all of its clip's length less 10 s, then fades out over 600 frames and stops. With
/// `onlyByDay` the swelling ends at nightfall, and with `stop` as soon as it is set.
Routine AmbienceRun(Ref<AudioSource> source, float troughLow, float troughHigh, bool onlyByDay,
                    const bool* stop = nullptr);

/// Lowers the source by 0.1 a second over 600 frames, then stops it.
Routine AmbienceFadeOut(Ref<AudioSource> source);

}  // namespace knoll
