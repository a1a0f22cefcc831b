/*
 * Runs one mushroom from its saved record. BeMe binds the record and places the object; Step then
 * checks age and growth every 221 frames and, once grown, looks for taps each frame. FixedStep
 * counts down the enlargement a tap began. Births and departures change the shared list, which is
 * written through SaveChampignonsOnce.
 */
#include "garden/Champignon.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/FlowerMasterState.h"
#include "garden/GardenState.h"
#include "garden/MushroomState.h"
#include "garden/PlantPlacing.h"
#include "platform/device/Log.h"
#include "platform/store/Random.h"
#include "shell/BlackModeState.h"
#include "shell/EntreSceneState.h"
#include "shell/SoundMaster.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr int kCheckFrames = 221;
constexpr float kLeastGrey = 0.8f;
constexpr double kOrderDelay = 2;
constexpr double kBirthSaveDelay = 10;
constexpr double kFadingDays = 0.5;
constexpr Color kFading{1, 1, 1, 0.5f};
constexpr float kMostGrowHours = 2;
constexpr float kReach = 0.05f, kReachLarge = 0.15f;
constexpr float kLarge = 3;
constexpr int kLargeSteps = 500;
constexpr int kShadowOrder = -2;

}  // namespace

void SaveChampignonsOnce() {
  MushroomState& shared = MushroomStatics();
  // The flag stays set after the save, and CheckAge clears it at a birth. Mushrooms born on the
  // same frame each start a timer, but the first to fire writes the list for all of them and the
  // rest return here.
  if (shared.saving) return;
  shared.saving = true;
  SaveAllChampigons();
  platform::Log("保存蘑菇");
}

void Champignon::Started() {
  spriteR_ = object().Get<SpriteRenderer>();
  const float g = Platform().random->Real(kLeastGrey, 1);
  if (spriteR_) spriteR_->color = {g, g, g, 1};
}

void Champignon::BeMe(std::shared_ptr<ChampignonInfo> cc) {
  me = std::move(cc);
  // The renderer is looked up here too, in case the record arrives before Started has run.
  if (!spriteR_) spriteR_ = object().Get<SpriteRenderer>();
  object().SetPosition(me->Pos);
  if (Object* shadow = object().FindChild("shadow")) {
    const std::size_t kind = static_cast<std::size_t>(me->Index);
    const float down = kind < shadowPos.size() ? shadowPos[kind] : 0;
    // The shift is relative to where the shadow is now, so a second BeMe on the same object would
    // lower it again.
    shadow->SetLocalPosition(shadow->LocalPosition() - glm::vec3(0, down, 0));
  }
  object().SetLocalScale({me->Scale.x, me->Scale.y, 1});
  PutOnLayer(object(), spriteR_, me->LayerValue);
  Later("order", kOrderDelay, [this] { SetOrder(); });
}

void Champignon::SetOrder() {
  Object* shadow = object().FindChild("shadow");
  if (!shadow || !spriteR_) return;
  shadow->SetActive(true);
  if (auto* shade = shadow->Get<SpriteRenderer>()) {
    shade->sortingLayer = spriteR_->sortingLayer;
    shade->sortingOrder = spriteR_->sortingOrder + kShadowOrder;
  }
}

void Champignon::Step() {
  if (!me || leaving_ || Statics<BlackModeState>().blackMode) return;
  if (world().Time().frame % kCheckFrames == 0) {
    CheckAge();
    if (!growUp) WaitGrow();
  }
  const SeedPanelState& panel = SeedPanelStatics();
  if (growUp && !panel.plantTime && !panel.longerLifeTime) Tapped();
}

void Champignon::CheckAge() {
  if (me->Birthday.IsZero()) {
    // Without rain the birthday stays zero, and WaitGrow does nothing for a mushroom not yet born.
    if (WeatherStatics().today_weather != Weather::rain) return;
    MushroomStatics().saving = false;
    me->SetBirth(EntreStatics().lastRealTime);
    Later("birthSave", kBirthSaveDelay, [] { SaveChampignonsOnce(); });
    return;
  }
  const platform::DateTime now = AgeingNow();
  // With a life of 2.5 days, a mushroom 2.2 days old has 0.3 left and is drawn half transparent;
  // at 2.6 days it has -0.1 and leaves.
  lastDay = me->Birthday.AddDays(kMushroomLifeDays).DaysSince(now);
  ageHours = now.HoursSince(me->Birthday);
  if (lastDay < kFadingDays && spriteR_) spriteR_->color = kFading;
  if (lastDay >= 0) return;
  // Set before leaving begins, so that Step does no more checks and the departure is not started
  // twice.
  leaving_ = true;
  LeaveHill(
      *this, [this] { return DropRecord(FlowerStatics().all_champigons, me); },
      [] { SaveChampignonsOnce(); });
}

void Champignon::WaitGrow() {
  if (me->Birthday.IsZero()) return;
  // The record's height doubles as the hours to wait: a Scale.y of 1.5 grows once the age passes
  // 1.5 hours, and the clamp keeps a larger one to 2. The age comes from CheckAge, which Step runs
  // just before.
  if (ageHours <= std::clamp(me->Scale.y, 0.0f, kMostGrowHours)) return;
  const std::size_t kind = static_cast<std::size_t>(me->Index);
  if (spriteR_ && kind < mushroom.size()) spriteR_->sprite = mushroom[kind];
  growUp = true;
}

void Champignon::Tapped() {
  InputSystem* input = InputSystem::Of(world());
  Camera* camera = Camera::Main(world());
  if (!input || !camera || !input->PointerDown()) return;
  if (input->WhatIsUnder(input->PointerPosition()).interface) return;
  const glm::vec3 pressed = camera->ScreenToWorld(input->PointerPosition());
  const glm::vec3 at = object().Position();
  const float dx = pressed.x - at.x, dy = pressed.y - at.y;
  const bool large = clickMe > 0;
  // The reaches are compared with the squared distance, so 0.05 is a radius of about 0.22 and 0.15
  // one of about 0.39.
  if (dx * dx + dy * dy > (large ? kReachLarge : kReach)) return;
  MushroomState& shared = MushroomStatics();
  const double now = world().Time().game;
  if (large) {
    const std::size_t kind = static_cast<std::size_t>(me->Index);
    if (kind < tune.size()) SoundMaster::PlayAudioStandard(1, {tune[kind]});
  } else {
    // One mushroom pops for one press, however many stand under it.
    if (shared.clickone == now) return;
    shared.clickone = now;
    SoundMaster::PlayAudio(1, {pop});
    object().SetLocalScale({kLarge, kLarge, 1});
  }
  // A tap on a large mushroom also restarts the countdown, so it stays large for another 500 fixed
  // steps.
  clickMe = kLargeSteps;
}

void Champignon::FixedStep() {
  if (!growUp || clickMe < 0) return;
  // The record's scale returns on the step that reaches 0; the next step takes the counter to -1,
  // where the guard above stops it.
  if (--clickMe == 0) object().SetLocalScale({me->Scale.x, me->Scale.y, 1});
}

}  // namespace knoll
