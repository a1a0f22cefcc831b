/*
 * The first half hangs numbered bells on joints and on one another, each with a random size and
 * perhaps a tint. The second half runs on a bell: by night it turns changes of the device's tilt
 * into sideways pushes, and rings after enough quick shakes. Sunset and sunrise switch this work
 * on and off along with the sprite. A shared count of started bells helps choose the ringing
 * sound.
 */
#include "garden/Starbell.h"

#include <cmath>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/DistanceJoint.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/GardenTemplates.h"
#include "platform/store/Random.h"
#include "shell/BlackModeState.h"
#include "shell/HouseMenu.h"
#include "shell/SoundMaster.h"
#include "shell/SpriteAutoFade.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

constexpr int kPatterned = 7;
constexpr const char* kParents[kPatterned] = {"joint1", "joint1", "joint3", "joint2",
                                              "joint1", "joint2", "joint3"};
constexpr const char* kAnchors[kPatterned] = {"joint1", "bell1", "joint3", "joint2",
                                              "bell2",  "bell4", "bell3"};
constexpr const char* kFallback = "joint1";
constexpr float kLeastScale = 0.3f, kMostScale = 0.8f;
constexpr float kLengthPerScale = 0.45f;
constexpr float kWideAnchorExtra = 0.1f;
constexpr float kWideAnchor = 0.5f;
constexpr int kTintedAbove = 5;
constexpr int kInFrontOfCrown = 2;
constexpr float kTintLow = 0.8f, kTintHigh = 0.9f;

constexpr double kSwingGap = 1;
constexpr float kStillTilt = 0.3f;
constexpr float kPushPerTilt = 2;
constexpr int kShakesToRing = 5;
constexpr double kQuickTurn = 0.2, kShakeForgotten = 1.5;
constexpr float kRingVolume = 0.5f;
constexpr float kLeastPitch = 1, kMostPitch = 1.1f;
constexpr int kFewBells = 4;

bool Opposite(float a, float b) {
  // Zero counts as positive, so a change from 0 to 0.5 is no turn, while one from 0 to -0.5 is.
  return (a < 0) != (b < 0);
}

}  // namespace

BellPlace PlaceOfBell(int num) {
  if (num >= 1 && num <= kPatterned) return {kParents[num - 1], kAnchors[num - 1]};
  // From the eighth on, a bell hangs from the one three before it and the parents go round in
  // turn: 8 goes to joint2 and bell5, 9 to joint1 and bell6, 10 to joint3 and bell7.
  const int k = num % 3 == 1 ? 3 : num % 3 == 0 ? 1 : 2;
  return {"joint" + std::to_string(k), "bell" + std::to_string(num - 3)};
}

void Starbell::CreatOneBell(int num) {
  const BellPlace place = PlaceOfBell(num);
  Object* parent = world().Find(place.parent);
  if (!parent) parent = world().Find(kFallback);
  Object* hung = Instantiate(world(), bell);
  if (!hung) return;
  // Later bells look up their anchor by this name.
  hung->SetName("bell" + std::to_string(num));
  if (parent) {
    hung->SetParent(parent, false);
    // A bell hangs in front of the crown it hangs from.
    for (const Object* up = parent; up; up = up->Parent())
      if (const auto* crown = up->Get<SpriteRenderer>()) {
        if (auto* look = hung->Get<SpriteRenderer>()) {
          look->sortingLayer = crown->sortingLayer;
          look->sortingOrder = crown->sortingOrder + kInFrontOfCrown;
        }
        break;
      }
  }
  Object* anchor = world().Find(place.anchor);
  // The joint needs a body to hold on to, so an anchor that is missing or has none is replaced by
  // the fallback.
  if (!anchor || !anchor->Get<Body>()) anchor = world().Find(kFallback);

  platform::Random& random = *Platform().random;
  const float s = random.Real(kLeastScale, kMostScale);
  hung->SetLocalScale({s, s, 0});
  // A bell of scale 0.6 hangs 0.27 below, or 0.37 when its anchor is wider than 0.5, so larger
  // bells keep more distance.
  float length = kLengthPerScale * s;
  if (anchor && anchor->LocalScale().x > kWideAnchor) length += kWideAnchorExtra;
  if (auto* joint = hung->Get<DistanceJoint>()) {
    if (anchor)
      if (Body* body = anchor->Get<Body>()) joint->ConnectTo(*body);
    joint->SetLength(length);
  }
  if (hung->Parent()) hung->SetLocalPosition({0, -length, 0});
  if (random.Integer(0, 10) > kTintedAbove)
    if (auto* look = hung->Get<SpriteRenderer>())
      look->color = {1, random.Real(kTintLow, kTintHigh), 0.8f, 1};
}

void Starbell::CreatBells(int amount) {
  // The order must rise: a bell's anchor has a lower number and has to exist before it is looked
  // up.
  for (int num = 1; num <= amount; ++num) CreatOneBell(num);
}

void Starbellpush::Started() {
  TimeOnHillState& sky = TimeOnHillStatics();
  onSunSet_ = sky.SunSet.Subscribe([this] { Night(); });
  onSunRise_ = sky.SunRise.Subscribe([this] { Day(); });
  // Only the first bell keeps its sounds. The others still swing, but with an empty list they
  // neither count shakes nor ring.
  if (object().Name() != "bell1") rings.clear();
  Statics<StarbellpushState>().bellcount += 1;
  if (sky.day) {
    if (sprite) sprite->SetEnabled(false);
    working_ = false;
  }
}

void Starbellpush::Night() {
  working_ = true;
  if (!sprite || sprite->IsEnabled()) return;
  if (auto* fade = object().Get<SpriteAutoFade>()) {
    // Hands the fader the sprite's present colour, which may have been tinted when the bell was
    // hung.
    fade->ResetOriginColor(sprite->color);
    fade->appearAtOnce = false;
    fade->SetEnabled(true);
    fade->FadeOn();
  } else {
    sprite->SetEnabled(true);
  }
}

void Starbellpush::Day() {
  if (sprite && sprite->IsEnabled())
    if (auto* fade = object().Get<SpriteAutoFade>()) {
      fade->appearAtOnce = true;
      fade->SetEnabled(true);
      fade->FadeOff();
    }
  working_ = false;
}

void Starbellpush::Step() {
  if (!working_ || TimeOnHillStatics().day || Statics<BlackModeState>().blackMode ||
      !Statics<HouseMenuState>().allow_houseMenu)
    return;
  const InputSystem* input = InputSystem::Of(world());
  if (!input) return;
  const float ax = input->Tilt().x;
  const double now = world().Time().game;
  // A tilt that Swing has dealt with is not counted as a shake as well.
  if (!Swing(ax, now) && !rings.empty()) CountShake(ax, now);
}

// Answers whether the tilt was dealt with, not whether the bell moved. A turn after more than a
// second but no stronger than 0.3 returns true and leaves the state alone, so a stronger tilt can
// still push at once. With lastX at 0.5, a tilt of -0.4 pushes with -0.8.
bool Starbellpush::Swing(float ax, double now) {
  if (!Opposite(ax, lastX) || now - lastTime <= kSwingGap) return false;
  if (std::abs(ax) <= kStillTilt) return true;
  if (rigid) rigid->AddForce({kPushPerTilt * ax, 0});
  lastX = ax;
  if (!rings.empty() && (shake > kShakesToRing || lastTime == 0)) {
    // A lastTime of 0 marks the first swing, which rings the first clip without any shakes. Later
    // rings need at least six counted shakes and use index 2 with fewer than four bells, otherwise
    // index 1.
    const std::size_t clip = lastTime == 0 ? 0 : Statics<StarbellpushState>().bellcount < kFewBells ? 2 : 1;
    if (clip < rings.size())
      SoundMaster::PlayAudioFree(kRingVolume, Platform().random->Real(kLeastPitch, kMostPitch),
                                 {rings[clip]});
    shake = 0;
  }
  lastTime = now;
  return true;
}

void Starbellpush::CountShake(float ax, double now) {
  if (!Opposite(ax, lastXshake)) return;
  // A turn 0.1 seconds after the previous one adds a shake, one after 0.8 seconds keeps the count,
  // and one after 2 seconds clears it.
  if (now - shaketime < kQuickTurn) {
    shake += 1;
  } else if (now - shaketime > kShakeForgotten) {
    shake = 0;
  }
  lastXshake = ax;
  shaketime = now;
}

}  // namespace knoll
