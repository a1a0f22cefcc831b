/*
 * Moves one flake through a loop: Restart places and shows it, FixedStep carries it down, and
 * EndFall fades it and books the next Restart. Sunny breaks in when the clouds go, with a much
 * longer rest before the same Restart. Size, speed and spin are drawn in Started, so a flake keeps
 * them from fall to fall.
 */
#include "sky/SnowDrop.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/store/Random.h"
#include "shell/AutoFade.h"
#include "shell/BlackModeState.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr float kLeastAlpha = 0.7f;
constexpr float kLeastSpin = 0.2f, kMostSpin = 0.5f;
constexpr float kLeastSize = 0.3f, kMostSize = 0.6f;
constexpr float kSizeBase = 1.2f, kSizeScale = 1.5f;
constexpr float kLeastMeltSpeed = 0.01f, kMostMeltSpeed = 0.1f;
constexpr int kLeastRest = 60, kRestEnd = 100;

}  // namespace

void SnowDrop::Created() {
  if (auto* sprite = object().Get<SpriteRenderer>())
    sprite->color.a = Platform().random->Real(kLeastAlpha, 1);
}

void SnowDrop::Started() {
  platform::Random& random = *Platform().random;
  if (random.Integer(0, 2) == 0) rotate = -rotate;
  rotate *= random.Real(kLeastSpin, kMostSpin);
  const float r = random.Real(kLeastSize, kMostSize);
  // Smaller flakes fall faster.
  scale = (kSizeBase - r) * kSizeScale;
  // A draw of 0.5 gives a scale of 1.05 and a speed of 0.5 units a second, turned here into units
  // per fixed step.
  v = r * static_cast<float>(EngineTime::kFixedDelta);
  object().SetLocalScale({scale, scale, 1});
  origin = object().Position();
  Restart();
  sunny_ = WeatherStatics().CloudsGoAway.Subscribe([this] { Sunny(); });
}

void SnowDrop::FitRaindrop(int /*rainAmount*/, int layerID) {
  if (auto* sprite = object().Get<SpriteRenderer>()) sprite->sortingLayer = layerID;
}

void SnowDrop::Restart() {
  // Placed before it is shown, so it doesn't appear where it last landed.
  StartPosition();
  object().SetActive(true);
}

void SnowDrop::FixedStep() {
  if (!rainTime || Statics<BlackModeState>().blackMode) return;
  if (object().Position().y < kBottom) {
    EndFall();
    return;
  }
  glm::vec3 at = object().Position();
  if (at.x > kRightEdge) at.x -= kWrap;
  if (at.x < kLeftEdge) at.x += kWrap;
  const InputSystem* input = InputSystem::Of(world());
  const float sideways = input ? input->Tilt().x : 0;
  // The fixed -1 keeps the vector from being zero, and normalizing keeps the speed the same at any
  // tilt: 1 sideways gives a fall at 45 degrees.
  dire = glm::normalize(glm::vec3(sideways, -1, 0));
  object().SetRotation(object().Rotation() + rotate.z);
  object().SetPosition(at + dire * v);
  if (Landed()) EndFall();
}

void SnowDrop::EndFall() {
  // Stops FixedStep, which would otherwise end the same fall again on the next step.
  rainTime = false;
  object().SendMessage("FadeOff");
  Later("restart", kRestSeconds, [this] { Restart(); });
}

void SnowDrop::Sunny() {
  if (auto* fade = object().Get<AutoFade>())
    fade->fadeSpeed = Platform().random->Real(kLeastMeltSpeed, kMostMeltSpeed);
  object().SendMessage("FadeOff");
  Later("rest", Platform().random->Integer(kLeastRest, kRestEnd), [this] {
    rainTime = false;
    Restart();
  });
}

}  // namespace knoll
