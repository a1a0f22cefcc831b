/*
 * Gives a petal its look and pace once, then takes it through falling, resting and starting over.
 * FixedStep moves it while rainTime is set, EndFall stops it on landing, and a delayed Restart
 * places it anew. A gesture reaches Jump through the shared PetalJump event and starts Blow, which
 * clears rainTime so that FixedStep leaves the position alone, and sets it again once the petal
 * has regained its falling speed.
 */
#include "sky/Petal.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/store/Random.h"
#include "shell/AutoFade.h"
#include "shell/EntreSceneState.h"
#include "sky/AccelerationDetect.h"
#include "sky/NightTeinte.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr Color kLeafRed{0.87f, 0.42f, 0.28f, 1};
constexpr Color kLeafYellow{0.98f, 0.84f, 0.36f, 1};
constexpr Color kLeafOrange{0.98f, 0.65f, 0.24f, 1};
constexpr Color kRed{0.92f, 0.42f, 0.37f, 1};
constexpr Color kBlue{0.64f, 0.65f, 0.93f, 1};
constexpr int kRainbowPetalCount = 34;
constexpr int kPetalsPerColour = 5;
constexpr float kNightShade = 0.7f;

constexpr float kLeastFall = 0.5f, kMostFall = 1.2f, kMostAutumnFall = 1.5f;
constexpr float kLeastDrift = 0.3f, kMostDrift = 0.6f;
constexpr float kLeastSpin = 50, kMostSpin = 100;
constexpr float kMostTilt = 30;
constexpr float kFarDepth = 0.5f;
constexpr float kLeastFar = 0.3f, kMostFar = 0.5f, kLeastNear = 0.5f, kMostNear = 0.8f;
constexpr float kAutumnSize = 1.2f;
constexpr float kRightStep = 1;

// A blow: its speed, how it slows while it rises, coasts and settles back into its fall.
constexpr float kBlowFast = 5, kBlowSlowing = 4, kSlowGesture = 5, kQuickGesture = 1;
// The values named as steps are changes of speed per fixed step, not per second, so the length of
// a fixed step decides how long a blow lasts.
constexpr float kRiseUntil = 1.5f, kSlowingStep = 0.5f, kCoastStep = 0.2f;
constexpr float kFallStep = 0.05f, kDriftStep = 0.025f;
constexpr float kBlowSideways = 0.1f;
constexpr float kSkyTop = 22;

constexpr float kRadians = 3.14159265f / 180;

Color Shade(Color colour) {
  return {colour.r * kNightShade, colour.g * kNightShade, colour.b * kNightShade, 1};
}

}  // namespace

PetalLook LookOf(Season season, int petal7color, int draw, int& colorpetal, Color white, Color pink) {
  PetalLook look;
  if (season == Season::autume) {
    look.picture = PetalLook::Picture::leaf;
    // Of the ten draws two give red, six yellow and two orange.
    look.color = draw < 2 ? kLeafRed : draw < 8 ? kLeafYellow : kLeafOrange;
    return look;
  }
  if (petal7color == 2) {
    look.picture = PetalLook::Picture::templatePicture;
    look.color = draw < 5 ? kRed : kBlue;
    return look;
  }
  const int counted = ++colorpetal;
  if (petal7color == 1 && counted >= 1 && counted <= kRainbowPetalCount) {
    // Integer division sends counts 1 to 4 to the first colour, 5 to 9 to the second and 30 to 34
    // to the seventh, so a count above 34 would read past the table.
    look.color = kRainbowPetals[counted / kPetalsPerColour];
    look.rainbow = true;
  } else if (draw < 2) {
    // Draws 0 and 1 give white, 8 and 9 pink, and the six between leave the template's colour.
    look.color = white;
  } else if (draw > 7) {
    look.color = pink;
  }
  return look;
}

// For a size of 0.5, a gesture under 1 s gives 5 * 1.5 = 7.5, one of 2.5 s gives 3 * 1.5 = 4.5,
// and from 5 s on it stays at 1.5.
float BlowSpeed(float duration, float size) {
  const float u = duration < kQuickGesture
                      ? kBlowFast
                      : kBlowFast - kBlowSlowing * std::min(duration / kSlowGesture, 1.0f);
  return u * (size + 1);
}

void Petal::Started() {
  ChooseLook();
  origin = object().Position();
  Restart();
  platform::Random& random = *Platform().random;
  const bool autumn = EntreStatics().my_season == Season::autume;
  v = random.Real(kLeastFall, autumn ? kMostAutumnFall : kMostFall);
  vx = random.Real(kLeastDrift, kMostDrift);
  delta_s = v * static_cast<float>(EngineTime::kFixedDelta);
  delta_sx = vx * static_cast<float>(EngineTime::kFixedDelta);
  r_speed = random.Real(kLeastSpin, kMostSpin);
  tiltCos_ = std::cos(random.Real(0, kMostTilt) * kRadians);
  // Restart has already shown the petal, but before its tilt was drawn, so it is shown again here.
  ShowTurned();
}

void Petal::ChooseLook() {
  auto* sprite = object().Get<SpriteRenderer>();
  if (!sprite) return;
  platform::Random& random = *Platform().random;
  const int draw = random.Integer(0, 10);
  const PetalLook look = LookOf(EntreStatics().my_season, WeatherStatics().petal7color, draw,
                                Statics<PetalState>().colorpetal, white, pink);
  const std::vector<std::string>& pictures = look.picture == PetalLook::Picture::leaf ? leafs : petals;
  if (look.picture != PetalLook::Picture::templatePicture && !pictures.empty())
    sprite->SetSprite(
        pictures[static_cast<std::size_t>(random.Integer(0, static_cast<int>(pictures.size())))]);
  if (look.color) sprite->color = *look.color;
  rainbowcolor = look.rainbow;
  // The fade and the night tint keep colours of their own, so both are set after the sprite has
  // its final colour.
  if (auto* fade = object().Get<AutoFade>()) fade->ResetOriginColor(sprite->color);
  if (auto* tint = object().Get<NightTeinte>()) {
    tint->color = Shade(sprite->color);
    tint->SetEnabled(true);
  }
}

void Petal::FitRaindrop(int /*rainAmount*/, int layerID) {
  if (auto* sprite = object().Get<SpriteRenderer>()) sprite->sortingLayer = layerID;
}

void Petal::Activated() {
  // The handler captures this petal, so the subscription lasts only while the petal is active.
  jump_ = Statics<AccelerationDetectState>().PetalJump.Subscribe([this](float duration) { Jump(duration); });
}

void Petal::Deactivated() {
  jump_.Reset();
}

void Petal::Restart() {
  const float depth = StartPosition();
  // A shallow depth makes the petal far: it is drawn smaller, and Step does not spin it.
  far = depth < kFarDepth;
  platform::Random& random = *Platform().random;
  size_ = far ? random.Real(kLeastFar, kMostFar) : random.Real(kLeastNear, kMostNear);
  if (EntreStatics().my_season == Season::autume) size_ *= kAutumnSize;
  ShowTurned();
  blowing = false;
  object().SetActive(true);
}

void Petal::ShowTurned() {
  // The turn is imitated by scaling: at a spin of 60 degrees the width is halved, and past 90 the
  // cosine turns negative and mirrors the picture.
  object().SetLocalScale({size_ * std::cos(spin_ * kRadians), size_ * tiltCos_, 1});
}

void Petal::Step() {
  if (!rainTime || far) return;
  spin_ = std::fmod(spin_ + r_speed * static_cast<float>(world().Time().delta), 360.0f);
  ShowTurned();
}

void Petal::FixedStep() {
  if (!rainTime) return;
  glm::vec3 at = object().Position() + glm::vec3(-delta_sx, -delta_s, 0);
  if (at.x > kRightEdge) at.x -= kRightStep;
  if (at.x < kLeftEdge) at.x += kWrap;
  object().SetPosition(at);
  if (Landed()) EndFall();
}

void Petal::EndFall() {
  rainTime = false;
  far = true;
  if (rainbowcolor) {
    object().SendMessage("FadeOff");
  } else {
    Later("fade", kFadeDelay, [this] { object().SendMessage("FadeOff"); });
  }
  // This counts from the landing, not from the fade, so a plain petal has 5 s between FadeOff and
  // its restart.
  Later("restart", kRestSeconds, [this] { Restart(); });
}

void Petal::Jump(float duration) {
  // `blowing` outlasts the blow by kBlowRest, so gestures in those 2 s are ignored although the
  // petal is falling again.
  if (!rainTime || blowing) return;
  StartRoutine(Blow(duration));
}

Routine Petal::Blow(float duration) {
  platform::Random& random = *Platform().random;
  const auto step = static_cast<float>(EngineTime::kFixedDelta);
  float u = BlowSpeed(duration, size_);
  const glm::vec3 direction{random.Real(-kBlowSideways, kBlowSideways), 1, 0};
  // The loss per step starts in proportion to the speed and shrinks to 1. From 7.5 it starts at
  // 1.5, drops to 1 in the first step, and the speed reaches 1.5 after six steps.
  float minus = u / kBlowFast;
  rainTime = false;
  blowing = true;
  while (u > kRiseUntil) {
    co_await NextFixedStep();
    object().Translate(direction * u * step);
    if (minus > 1) minus -= kSlowingStep;
    u -= minus;
    const glm::vec3 at = object().Position();
    if (at.x < kLeftEdge || at.y > kSkyTop) {
      Restart();
      co_return;
    }
  }
  // A blow too weak for the first loop begins here. From 1.5 the petal coasts up for about eight
  // steps.
  while (u > 0) {
    co_await NextFixedStep();
    object().Translate(direction * u * step);
    u -= kCoastStep;
  }
  float fall = 0, drift = 0;
  // Fall and drift build up from zero to the petal's own v and vx, so there is no jerk when
  // FixedStep takes over.
  while (fall < v) {
    co_await NextFixedStep();
    object().Translate({-drift * step, -fall * step, 0});
    fall += kFallStep;
    drift = std::min(drift + kDriftStep, vx);
  }
  rainTime = true;
  Later("blown", kBlowRest, [this] { blowing = false; });
}

}  // namespace knoll
