/*
 * A flower's life runs over two objects that share one record: the seedling, set up by BeTree,
 * ages through BeAlive until Grow makes the grown flower, hands it the record through
 * BeSpecialTree and removes the seedling. CheckAge works out the remaining days for both and
 * starts the leaving. The grown flower runs its blossom, and for the true sunflower its turning
 * head, as routines. Picking goes through the shared SunflowerState: flowers in reach of a press
 * enter themselves there, and on release the nearest one takes the choice. The seed panel's events
 * hide, recolour and show the flowers again.
 */
#include "garden/Sunflower.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/FlowerMasterState.h"
#include "garden/FlowerRules.h"
#include "garden/GardenState.h"
#include "garden/GardenTemplates.h"
#include "garden/PlantPlacing.h"
#include "garden/SeedPanel.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/Random.h"
#include "server/UserInfoMaster.h"
#include "shell/BlackModeState.h"
#include "shell/EntreSceneState.h"
#include "shell/ReadMenuCsv.h"
#include "shell/SpriteAutoFade.h"
#include "sky/Papillon.h"
#include "sky/TimeOnHillState.h"
#include "sky/WeatherMasterState.h"
#include "sky/WildlifeState.h"

namespace knoll {
namespace {

constexpr double kSeedHours = 6, kGrownHours = 12;
constexpr int kCheckFrames = 1000;
constexpr double kStageDelay = 1;
constexpr double kGrownSwapDelay = 0.1;
constexpr float kLeastGrey = 0.8f;
constexpr double kBlossomFirstWait = 1, kDayCheck = 30, kNightCheck = 60;
constexpr double kSunCheck = 60;
constexpr float kHalfTurn = 180, kQuarterTurn = 90;
// A press picks a flower within this squared distance; a seedling is measured from a point below it.
constexpr float kReach = 0.1f;
constexpr float kSeedlingReachBelow = 0.7f;
constexpr float kChosenScale = 3;
// A grown flower sends out a butterfly by day two times in five, while no more than this many fly.
constexpr int kMostButterflies = 9;
constexpr float kButterflyOdds = 0.6f;
constexpr const char* kButterflyTemplate = "Animals/Papillon";

bool Lights(Objects kind) {
  return kind == Objects::SunLight || kind == Objects::StarLight || kind == Objects::EclairLight;
}

}  // namespace

void Sunflower::Created() {
  spriteR_ = object().Get<SpriteRenderer>();
  SeedPanelState& panel = SeedPanelStatics();
  subscriptions_.push_back(panel.SeedPanelOn.Subscribe([this] { BrownFlower(); }));
  subscriptions_.push_back(panel.SeedPanelOff.Subscribe([this] {
    CancelOutline();
    ReshowMe();
  }));
  subscriptions_.push_back(panel.TreeColliderOn.Subscribe([this] { ReshowMe(); }));
  subscriptions_.push_back(panel.CacheNoLeavingTrees.Subscribe([this] { CacheIfNotLeaving(); }));
  subscriptions_.push_back(SunflowerStatics().CancelAllSelect.Subscribe([this] { CancelOutline(); }));
  // The variant without saving is used here, so that one broadcast doesn't write the whole list
  // once per flower.
  subscriptions_.push_back(
      WeatherStatics().LongerAllTreesLife.Subscribe([this](double days) { LongerMyLifeNoSave(days); }));
}

void Sunflower::Destroyed() {
  SunflowerStatics().currentClickFlower = nullptr;
}

void Sunflower::PlaceOnLayer() {
  PutOnLayer(object(), spriteR_, me->LayerValue);
}

void Sunflower::BeTree(std::shared_ptr<SunflowerInfo> info) {
  me = std::move(info);
  object().SetPosition(me->Pos);
  PlaceOnLayer();
  BeAlive();
  // A seedling that was already old enough has been replaced inside BeAlive, and the grown flower
  // has made its own FlyTest in BeSpecialTree.
  if (!growUp && !leaving_) FlyTest();
}

// At 5 hours the seed is shown, at 8 the bud, and from 12 on Grow takes over. The growUp test
// keeps a delayed "stage" call from making a second grown flower during the swap.
void Sunflower::BeAlive() {
  if (growUp) return;
  CheckAge();
  if (leaving_) return;
  const double hours = ageDays * 24;
  if (hours >= kGrownHours) {
    Grow();
    return;
  }
  if (spriteR_) spriteR_->sprite = hours < kSeedHours ? seed : bud;
}

void Sunflower::CheckAge() {
  if (!me || leaving_) return;
  const platform::DateTime now = AgeingNow();
  lastDay = DaysLeft(*me, now);
  // With 0.4 days left the flower is brown but stays; at exactly 0 it still stays, and below 0 it
  // leaves.
  brownTree = lastDay < 1;
  ageDays = now.DaysSince(me->Birthday);
  if (lastDay >= 0) return;
  // Set before LeaveHill, so that later checks return early and the leaving is started once.
  leaving_ = true;
  LeaveHill(
      *this, [this] { return DropRecord(FlowerStatics().all_flowers, me); }, [this] { SaveLeave(); });
}

// The flag is shared by all flowers: the first one to leave writes the list, and others that find
// it set skip the save.
void Sunflower::SaveLeave() {
  SunflowerState& shared = SunflowerStatics();
  if (shared.saveDelete) return;
  shared.saveDelete = true;
  SaveAllFlowers();
}

void Sunflower::Grow() {
  growUp = true;
  Object* grown = Instantiate(world(), fmt::format("Flower/flower{}", me->Flower));
  Sunflower* blossom = grown ? grown->Get<Sunflower>() : nullptr;
  // Without a grown template the seedling goes too, but its record is not dropped from the list
  // here.
  if (!blossom) {
    if (grown) world().Destroy(*grown);
    world().Destroy(object());
    return;
  }
  const Object* root = object().FindChild("rootPosition");
  const glm::vec3 at = root ? root->Position() : object().Position();
  const Object* ownRoot = grown->FindChild("rootPosition");
  const glm::vec3 l = ownRoot ? ownRoot->LocalPosition() : glm::vec3(0);
  // Puts the grown flower's root where the seedling's root was. The offset is scaled first because
  // the object is: with the root at y 2, a local offset of -0.5 and a scale of 2, the flower is
  // placed at y 3, and its root falls back on 2.
  grown->SetPosition(at - glm::vec3(me->Scale.x * l.x, me->Scale.y * l.y, l.z));
  grown->SetLocalScale({me->Scale.x, me->Scale.y, 1});
  // Kept for two later uses: CancelOutline restores this size, and FollowTheSun takes the
  // mirroring from the sign of x.
  blossom->originScale = grown->LocalScale();
  blossom->BeSpecialTree(me);
  // The seedling's picture goes at once, while its object lives on for the short swap delay.
  if (spriteR_) spriteR_->SetEnabled(false);
  Later("swap", kGrownSwapDelay, [this] { world().Destroy(object()); });
}

SpriteAutoFade* Sunflower::BlossomFade() const {
  return flower ? flower->GetInChildren<SpriteAutoFade>(true) : nullptr;
}

void Sunflower::BeSpecialTree(std::shared_ptr<SunflowerInfo> info) {
  growUp = true;
  me = std::move(info);
  PlaceOnLayer();
  // The age is checked before anything is dressed up, so that a flower whose days have run out
  // sends no butterfly and starts no routine.
  CheckAge();
  if (leaving_) return;
  FlyTest();
  platform::Random& random = *Platform().random;
  const float g = random.Real(kLeastGrey, 1);
  if (spriteR_) spriteR_->color = {g, g, g, 1};
  // The true sunflower keeps its painted colours; any other kind takes its colour from the palette.
  Color colour = Color::White();
  if (!xiangrikui) {
    // A colour that names none is mended in the record itself.
    if (me->Color >= static_cast<int>(FlowerPalette.size()) || me->Color < 0) me->Color = 0;
    colour = FlowerPalette[static_cast<std::size_t>(me->Color)];
  }
  if (SpriteAutoFade* fade = BlossomFade()) {
    fade->ResetOriginColor(colour);
    fade->Set_beFade_color(colour.WithAlpha(0));
  }
  SendButterfly(xiangrikui ? kSunflowerYellow : colour);
  // FlyTest may just have switched the object off, and in that case neither routine is started.
  if (object().ActiveInHierarchy()) {
    StartRoutine(Blossom());
    if (xiangrikui) StartRoutine(FollowTheSun());
  }
}

void Sunflower::SendButterfly(Color colour) {
  // The limit itself still passes: with 9 flying, a tenth may come out.
  if (!TimeOnHillStatics().day || WildlifeStatics().count > kMostButterflies) return;
  if (ButterflyChance().Real(0, 1) <= kButterflyOdds) return;
  Object* butterfly = Instantiate(world(), kButterflyTemplate);
  Papillon* papillon = butterfly ? butterfly->Get<Papillon>() : nullptr;
  if (!papillon) return;
  butterfly->SetPosition(flower ? flower->Position() : object().Position());
  papillon->SetColor(colour, spriteR_ ? spriteR_->sortingLayer : 0);
}

void Sunflower::FlyTest() {
  const Object* root = object().FindChild("rootPosition");
  // The height tested is that of the root, not of the object's own origin: an object at y 3 with
  // its root at -0.5 counts as 2.5.
  const float y = (root ? root->LocalPosition().y : 0) + object().LocalPosition().y;
  const FlyKind kind = FlyKindOf(SortingLayerName(me->LayerValue), y, hill_fly_y, rock_fly_y);
  if (kind == FlyKind::ground) return;
  flyTree = true;
  hill_flyTree = kind == FlyKind::hill;
  // Flowers in the air are out on cloudy days only. On such a day those of the hill are moved
  // under "Skytree", while those of the rock keep their parent.
  if (WeatherStatics().today_weather != Weather::cloud) {
    object().SetActive(false);
  } else if (hill_flyTree) {
    if (Object* sky = world().Find("Skytree")) object().SetParent(sky);
  }
}

Routine Sunflower::Blossom() {
  co_await RealSeconds(kBlossomFirstWait);
  SpriteAutoFade* fade = BlossomFade();
  if (!fade) co_return;
  if (AlwaysOpen(me->Flower, me->Color)) {
    fade->SetEnabled(true);
    co_return;
  }
  // Day and night are polled, not signalled, so the blossom may open up to 30 seconds after day
  // begins and close up to 60 seconds after it ends.
  const TimeOnHillState& sky = TimeOnHillStatics();
  while (!sky.day) co_await RealSeconds(kDayCheck);
  fade->SetEnabled(true);
  while (sky.day) co_await RealSeconds(kNightCheck);
  fade->FadeOff();
}

Routine Sunflower::FollowTheSun() {
  co_await RealSeconds(kBlossomFirstWait);
  const TimeOnHillState& sky = TimeOnHillStatics();
  const platform::DateTime sunrise = Platform().clock->LocalNow().Date().AddHours(sky.sunrise);
  const float perHour = kHalfTurn / (sky.sunset - sky.sunrise);
  // A mirrored flower turns the other way round, so that both face the same sun.
  const float turn = originScale.x < 0 ? 1.0f : -1.0f;
  while (true) {
    if (sky.day && flower) {
      const auto hours = static_cast<float>(Platform().clock->LocalNow().HoursSince(sunrise));
      // The head swings through a half turn from sunrise to sunset. With sunrise at 6 and sunset
      // at 18 it moves 15 degrees an hour: an unmirrored flower stands at -90 at 6, at 0 at noon
      // and at 45 at 15.
      flower->SetLocalRotation(turn * (kQuarterTurn - hours * perHour));
    }
    co_await RealSeconds(kSunCheck);
  }
}

// Any flower may zero the shared count on a press, so this relies on the Steps of all flowers
// running before the first LateStep, where Choose counts the hits.
void Sunflower::Step() {
  SeedPanelState& panel = SeedPanelStatics();
  if (!panel.longerLifeTime) return;
  InputSystem* input = InputSystem::Of(world());
  if (input && input->PointerDown()) SunflowerStatics().clicked = 0;
}

void Sunflower::LateStep() {
  if (Statics<BlackModeState>().blackMode) return;
  SunflowerState& shared = SunflowerStatics();
  if (SeedPanelStatics().longerLifeTime) {
    Choose();
  } else if (InputSystem* input = InputSystem::Of(world());
             input && input->PointerUp() && shared.currentClickFlower) {
    NoFLowerCLick();
  }
  // The life check runs on every thousandth frame. A seedling goes through its stages a second
  // later; a grown flower is checked at once, but not while neighbor is set.
  if (world().Time().frame % kCheckFrames != 0 || leaving_) return;
  if (!growUp) {
    Later("stage", kStageDelay, [this] { BeAlive(); });
  } else if (!EntreStatics().neighbor) {
    CheckAge();
  }
}

// A choice takes a press and a release. On the press, flowers within reach store their squared
// distance and lower the shared minimum; on the release, the flower stored under that minimum is
// chosen. Pressed 0.2 from one flower and 0.25 from another, the distances are 0.04 and 0.0625,
// and the first wins. The reach of 0.1 is squared too, about 0.32 in length.
void Sunflower::Choose() {
  InputSystem* input = InputSystem::Of(world());
  Camera* camera = Camera::Main(world());
  if (!input || !camera || !me) return;
  SunflowerState& shared = SunflowerStatics();
  const bool treeChosen = static_cast<bool>(TreeSelfStatics().currentClickTree);
  // A press on the interface belongs to its buttons.
  if (input->WhatIsUnder(input->PointerPosition()).interface) return;
  if (input->PointerDown() && allowClick) {
    if (!Lights(ObjectStatics().beUsedObject)) {
      CancelOutline();
      return;
    }
    const glm::vec3 pressed = camera->ScreenToWorld(input->PointerPosition());
    glm::vec3 at = object().Position();
    if (!growUp) at.y -= kSeedlingReachBelow;
    const float dx = pressed.x - at.x, dy = pressed.y - at.y;
    const float distance = dx * dx + dy * dy;
    if (distance > kReach || treeChosen) return;
    ++shared.clicked;
    shared.nearest = std::min(shared.nearest, distance);
    clickMe = true;
    shared.nearFLowers.emplace(distance, this);
  }
  if (!input->PointerUp()) return;
  if (clickMe && !treeChosen) {
    clickMe = false;
    // Once the winner has run ChooseMe the map is empty, so flowers that come after it in the same
    // frame find nothing and return.
    const auto it = shared.nearFLowers.find(shared.nearest);
    if (it != shared.nearFLowers.end() && it->second.get() == this) ChooseMe();
    return;
  }
  clickMe = false;
  CancelOutline();
  // No flower was hit, so the choice is given up. The first flower to get here clears
  // currentClickFlower, which keeps the others from repeating it.
  if (shared.clicked == 0 && shared.currentClickFlower) NoFLowerCLick();
}

void Sunflower::ChooseMe() {
  SunflowerState& shared = SunflowerStatics();
  // Any value above kReach would do: the next hit is certain to be lower and becomes the new
  // minimum.
  shared.nearest = 999;
  shared.nearFLowers.clear();
  if (SeedPanel* panel = SeedPanelStatics().instance.get()) {
    // The age is cut to whole days but the days left are rounded: an age of 2.9 reads 2, and 2.5
    // days left read 3.
    panel->TreeInfoText(fmt::format(
        "{}\n{} {}{}, {} {}{}", ReadMenuCsv::GetContent("sunFlower"),
        ReadMenuCsv::GetContent("t-sheshen-age"), static_cast<long long>(ageDays),
        ReadMenuCsv::UnitAfterNumber("t-day"), ReadMenuCsv::GetContent("t-sheshen-left"),
        static_cast<long long>(std::floor(lastDay + 0.5)), ReadMenuCsv::UnitAfterNumber("t-day")));
  }
  // Must come before Outline: this flower listens to the event as well and would lose its own
  // outline.
  shared.CancelAllSelect.Raise();
  Outline();
  shared.currentClickFlower = this;
  if (SeedPanel* panel = SeedPanelStatics().instance.get()) panel->AllowLongerLife();
}

void Sunflower::NoFLowerCLick() {
  SunflowerState& shared = SunflowerStatics();
  shared.currentClickFlower = nullptr;
  if (SeedPanel* panel = SeedPanelStatics().instance.get()) {
    panel->ClearTreeInfo();
    panel->CloseLongerLife();
  }
  shared.CancelAllSelect.Raise();
}

void Sunflower::Outline() {
  if (!growUp) return;
  big = true;
  object().SetLocalScale({originScale.x < 0 ? -kChosenScale : kChosenScale, kChosenScale, 1});
}

void Sunflower::CancelOutline() {
  // The big flag keeps the event from rewriting the scale of flowers that were not enlarged.
  if (!growUp || !big) return;
  big = false;
  object().SetLocalScale(originScale);
}

void Sunflower::LongerMyLife(double days) {
  LongerMyLifeNoSave(days);
  SaveAllFlowers();
}

void Sunflower::LongerMyLifeNoSave(double days) {
  if (!me) return;
  me->LeftDay += kFlowerDaysPerDay * days;
  // Brings brownTree up to date with the added days, so the colour below is reset only if the
  // flower now has at least a day left.
  CheckAge();
  if (!brownTree && spriteR_) spriteR_->color = Color::White();
}

void Sunflower::BrownFlower() {
  if (brownTree && spriteR_) spriteR_->color = brown;
}

void Sunflower::CacheIfNotLeaving() {
  // Hides the flowers with more days left than the limit, so that those near their end stay in
  // view; ReshowMe brings them back.
  if (lastDay > UserInfoStatics().treecachedays && spriteR_ && spriteR_->IsEnabled()) TransParentMe();
}

void Sunflower::ShowBlossom(bool shown) {
  if (flower) flower->SetActive(shown);
}

void Sunflower::TransParentMe() {
  if (spriteR_) spriteR_->SetEnabled(false);
  ShowBlossom(false);
  // A hidden flower must not answer a press; ReshowMe allows it again.
  allowClick = false;
}

void Sunflower::ReshowMe() {
  allowClick = true;
  if (spriteR_) {
    spriteR_->SetEnabled(true);
    const bool day = TimeOnHillStatics().day;
    // Only a flower that was painted brown is given a new colour, so the others keep the random
    // grey from BeSpecialTree.
    if (SeedPanelStatics().plantTime && brownTree)
      spriteR_->color = brown;
    else if (spriteR_->color == brown)
      spriteR_->color = day ? Color::White() : nightColor;
  }
  if (!growUp || !me) return;
  // These flowers get their blossom back at night too; the others only by day.
  const bool anyHour = me->Flower == 5 || (me->Flower == 4 && me->Color == 0);
  if (TimeOnHillStatics().day || anyHour) ShowBlossom(true);
}

}  // namespace knoll
