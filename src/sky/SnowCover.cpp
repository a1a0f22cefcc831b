/*
 * Shows a snow sprite over its parent and melts it once. Created hides the sprite, books
 * ShowIfCovered for later and listens for the event that calls FadeOff, which acts only on snow
 * that was shown and isn't melting yet.
 */
#include "sky/SnowCover.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "sky/SunnyMagicState.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr float kMeltStep = 0.002f;
constexpr double kStepSeconds = 0.02;
constexpr int kOverParent = 1;

}  // namespace

void SnowCover::Created() {
  sprite = object().Get<SpriteRenderer>();
  if (sprite) sprite->SetEnabled(false);
  Later("snow", kShowDelay, [this] { ShowIfCovered(); });
  melt_ = Statics<SunnyMagicState>().FangQing.Subscribe([this] { FadeOff(); });
}

void SnowCover::Activated() {
  if (sprite && !WeatherStatics().snowCover) sprite->SetEnabled(false);
}

void SnowCover::ShowIfCovered() {
  if (!sprite || !WeatherStatics().snowCover) return;
  if (const Object* parent = object().Parent())
    if (const auto* under = parent->Get<SpriteRenderer>()) {
      sprite->sortingLayer = under->sortingLayer;
      // One above the parent in the same layer: a parent at order 5 puts the snow at 6.
      sprite->sortingOrder = under->sortingOrder + kOverParent;
    }
  sprite->SetEnabled(true);
  shown_ = true;
}

void SnowCover::FadeOff() {
  if (!shown_ || fadeout || !sprite || !sprite->IsEnabled()) return;
  StartRoutine(Melt());
}

Routine SnowCover::Melt() {
  fadeout = true;
  co_await RealSeconds(kMeltWait);
  float alpha = sprite->color.a;
  // The 600 steps of 0.002 take off 1.2, more than a full alpha, over at least 12 s.
  for (int step = 0; step < kMeltSteps; ++step) {
    alpha -= kMeltStep;
    sprite->color = Color::White().WithAlpha(alpha);
    co_await RealSeconds(kStepSeconds);
  }
  sprite->color = Color::White().WithAlpha(0);
  sprite->SetEnabled(false);
  fadeout = false;
  // Lets go of the event, so snow that has melted doesn't melt again.
  melt_.Reset();
}

}  // namespace knoll
