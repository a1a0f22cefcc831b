/*
 * Coroutines that play a looping source for a limited run. The volume follows a Swell frame by
 * frame, then the run awaits the fade-out, so a caller that awaits the run resumes only after the
 * source has stopped. Both loops test the source again on each pass, since it can vanish while
 * they are suspended.
 */
#include "shell/Ambience.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "platform/store/Random.h"
#include "shell/Swell.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr double kRunTail = 10;
constexpr int kFadeOutFrames = 600;
constexpr float kFadeOutPerSecond = 0.1f;

float FrameSeconds() {
  return static_cast<float>(CurrentWorld().Time().delta);
}

}  // namespace

Routine AmbienceRun(Ref<AudioSource> source, float troughLow, float troughHigh, bool onlyByDay,
                    const bool* stop) {
  if (!source) co_return;
  platform::Random& random = *Platform().random;
  Swell swell;
  swell.troughLow = troughLow;
  swell.troughHigh = troughHigh;
  swell.Begin(random);
  const double length = source->Clip() ? source->Clip()->Seconds() : 0;
  const double run = random.Real(static_cast<float>(length / 2), static_cast<float>(length));
  source->SetLoop(true);
  source->SetVolume(0);
  source->Play();
  // The tail left out here belongs to the fade-out. A 60 s clip gives a run of 30 to 60 s, so 1200
  // to 3000 swell frames; a run under 10 s gives a negative count and goes straight to the fade.
  const int swellFrames = static_cast<int>((run - kRunTail) * kFramesPerSecond);
  for (int i = 0; i < swellFrames && source; ++i) {
    if ((onlyByDay && !Statics<TimeOnHillState>().day) || (stop && *stop)) break;
    swell.Step(FrameSeconds(), random);
    source->SetVolume(swell.volume);
    co_await NextFrame();
  }
  co_await AmbienceFadeOut(source);
}

Routine AmbienceFadeOut(Ref<AudioSource> source) {
  for (int i = 0; i < kFadeOutFrames && source; ++i) {
    source->SetVolume(source->Volume() - kFadeOutPerSecond * FrameSeconds());
    co_await NextFrame();
  }
  if (source) source->Stop();
}

}  // namespace knoll
