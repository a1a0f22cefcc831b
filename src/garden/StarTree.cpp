/*
 * Follows sunset and sunrise to fade the crown in and out, and picks crown, trunk and outline
 * pictures from the revered tree's age. A delayed set-up copies the crown's sorting to the trunk
 * and fixes the point that taps are measured from. Step then compares night taps with that point
 * and asks the shared wish label to show itself.
 */
#include "garden/StarTree.h"

#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/GardenState.h"
#include "garden/StarText.h"
#include "garden/TreeRules.h"
#include "server/UserInfoMaster.h"
#include "shell/EntreSceneState.h"
#include "shell/SpriteAutoFade.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

constexpr float kBelowTree = 1.6f;
constexpr float kMiddleRise = 1;
constexpr double kMiddleAge = 90, kLargeAge = 180;
constexpr float kTapReach = 0.25f;
constexpr double kSetUpDelay = 1;
constexpr double kFadeOffDelay = 1;
constexpr double kFadeInDelay = 2;

/// The revered tree's age in days, or none.
std::optional<double> OldestAge() {
  // With no revered tree there is no birthday to count from, so callers must handle an empty age.
  const auto& oldest = TreeStatics().oldestTree;
  if (!oldest) return std::nullopt;
  return EntreStatics().lastRealTime.DaysSince(oldest->Birthday);
}

}  // namespace

// Both limits are exclusive: exactly 90 days still gives 0, 91 gives 1, exactly 180 gives 1 and
// 181 gives 2.
int StarTreeSize(double oldestAgeDays) {
  if (oldestAgeDays > kLargeAge) return 2;
  return oldestAgeDays > kMiddleAge ? 1 : 0;
}

// For a tree at height 10 the centre lies at 8.4 when small, 9.4 when middle and 10 when large.
glm::vec3 StarTapCentre(glm::vec3 tree, double oldestAgeDays) {
  glm::vec3 centre{tree.x, tree.y - kBelowTree, 0};
  const int size = StarTreeSize(oldestAgeDays);
  if (size == 2) centre.y += kBelowTree;
  if (size == 1) centre.y += kMiddleRise;
  return centre;
}

SpriteRenderer* StarTree::Crown() const {
  return object().Get<SpriteRenderer>();
}

void StarTree::Started() {
  trunk = object().FindChild("trunk");
  const TimeOnHillState& sky = TimeOnHillStatics();
  // A tree that starts in the middle of a sunrise or sunset runs the change at once, since the
  // event may already have passed. In settled daylight the crown is simply switched off below.
  if (sky.sunRiseOrSeting) DayOrNight();
  onSunSet_ = TimeOnHillStatics().SunSet.Subscribe([this] { DayOrNight(); });
  onSunRise_ = TimeOnHillStatics().SunRise.Subscribe([this] { DayOrNight(); });
  if (sky.day && !sky.sunRiseOrSeting)
    if (SpriteRenderer* crown = Crown()) crown->SetEnabled(false);
  Later("setUp", kSetUpDelay, [this] { SetUp(); });
}

void StarTree::SetUp() {
  SpriteRenderer* crown = Crown();
  if (trunk && crown)
    if (auto* wood = trunk->Get<SpriteRenderer>()) {
      wood->sortingLayer = crown->sortingLayer;
      wood->sortingOrder = crown->sortingOrder - 1;
    }
  // A missing revered tree counts as age 0 here, which gives the lowest tap centre.
  treeMiddle = StarTapCentre(object().Position(), OldestAge().value_or(0));
  SizePictures();
  spriteOn = crown && crown->IsEnabled();
}

void StarTree::SizePictures() {
  const auto age = OldestAge();
  if (!age) return;
  const int size = StarTreeSize(*age);
  // The small size has no pictures of its own here, so the sprites already in place stay.
  if (size == 0) return;
  SpriteRenderer* crown = Crown();
  if (crown) crown->sprite = size == 2 ? l : m;
  if (trunk)
    if (auto* wood = trunk->Get<SpriteRenderer>()) wood->sprite = size == 2 ? l_trunk : m_trunk;
  if (Object* outline = object().FindChild("Outline"))
    if (auto* glow = outline->Get<SpriteRenderer>(); glow && crown) glow->sprite = crown->sprite;
}

void StarTree::DayOrNight() {
  SizePictures();
  SpriteRenderer* crown = Crown();
  if (TimeOnHillStatics().day) {
    // The crown is switched on even by day so that there is something to fade; the fade-off itself
    // starts a second later.
    if (crown) crown->SetEnabled(true);
    if (spriteAutoFade) {
      spriteAutoFade->appearAtOnce = true;
      Later("fadeOff", kFadeOffDelay, [this] {
        // The reference is tested again because the fader may have gone during the delay.
        if (spriteAutoFade) spriteAutoFade->FadeOff();
      });
    }
  } else if (spriteAutoFade) {
    // Switched off before the fader is enabled so that the stars come in gradually, and back on 2
    // seconds later.
    spriteAutoFade->appearAtOnce = false;
    Later("fadeAtOnce", kFadeInDelay, [this] {
      if (spriteAutoFade) spriteAutoFade->appearAtOnce = true;
    });
    spriteAutoFade->SetEnabled(true);
    if (crown) crown->SetEnabled(true);
    spriteAutoFade->FadeOn();
  }
  spriteOn = crown && crown->IsEnabled();
}

void StarTree::Step() {
  if (TimeOnHillStatics().day || seedTime) return;
  InputSystem* input = InputSystem::Of(world());
  const Camera* camera = Camera::Main(world());
  if (!input || !camera || !input->PointerDown()) return;
  if (input->WhatIsUnder(input->PointerPosition()).interface) return;
  glm::vec3 point = camera->ScreenToWorld(input->PointerPosition());
  // The tap centre lies at depth 0, so the point is flattened too; otherwise the camera's depth
  // would count in the distance.
  point.z = 0;
  const glm::vec3 d = point - treeMiddle;
  // The squared distance is compared, so a reach of 0.25 means half a unit around the centre.
  if (glm::dot(d, d) < kTapReach)
    if (StarText* label = Statics<StarTextState>().instance.get()) label->ShowWish();
}

void StarTree::ColliderOn() {
  // While this flag is set, Step ignores taps, so choosing a tree does not also open the wish.
  seedTime = true;
  TreeSelf::ColliderOn();
}

void StarTree::ColliderOff() {
  seedTime = false;
  TreeSelf::ColliderOff();
}

void StarTree::CacheIfNotLeaving() {
  if (lastDay > UserInfoStatics().treecachedays) TransParentMe();
}

void StarTree::Destroyed() {
  onSunSet_ = {};
  onSunRise_ = {};
  TreeSelf::Destroyed();
}

}  // namespace knoll
