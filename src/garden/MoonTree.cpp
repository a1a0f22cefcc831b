/*
 * Grows the tree that carries the moon and moves the moon along its circle by the device's clock.
 * Started stores today's phase in the shared state, and MoonChange reads it from there, sets the
 * picture and the hours, and starts two routines. MoonRoutine shows or hides the tree with its
 * moon and leaves, and Rising waits for its show flag before lifting the tree. Drawing order is
 * settled separately, a moment after the start.
 */
#include "garden/MoonTree.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/MoonRules.h"
#include "platform/store/DeviceClock.h"
#include "shell/EntreSceneState.h"
#include "shell/SpriteAutoFade.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

constexpr double kOrderDelay = 1;
constexpr double kMoonCheck = 60;
constexpr double kFixedStep = 0.02;
constexpr int kTreeBehind = -1, kMoonBehind = -2, kLeavesInFront = 1;

SpriteAutoFade* FadeOf(Object* object) {
  return object ? object->Get<SpriteAutoFade>() : nullptr;
}

platform::DateTime Now() {
  return Platform().clock->LocalNow();
}

}  // namespace

void MoonTree::Started() {
  MoonTreeState& state = Statics<MoonTreeState>();
  state.curentIndex = MoonIndex(Now());
  MoonChange();
  Later("order", kOrderDelay, [this] { Order(); });
}

void MoonTree::MoonChange() {
  const int index = Statics<MoonTreeState>().curentIndex;
  // With a negative phase there is no moon, so the tree goes inactive and neither routine is
  // started.
  if (index < 0) {
    if (EntreStatics().neighbor) {
      if (SpriteAutoFade* fade = FadeOf(leaf.get())) fade->SetEnabled(true);
    } else if (leaf) {
      leaf->SetActive(false);
    }
    object().SetActive(false);
    return;
  }
  if (moonObj && static_cast<std::size_t>(index) < moon.size())
    if (auto* sprite = moonObj->Get<SpriteRenderer>()) sprite->sprite = moon[static_cast<std::size_t>(index)];
  // Both hours must be set before the routines start, since MoonRoutine builds its window from
  // them.
  upTime = MoonUpTime(index);
  downTime = MoonDownTime(upTime);
  StartRoutine(MoonRoutine());
  StartRoutine(Rising());
}

void MoonTree::Order() {
  auto* own = object().Get<SpriteRenderer>();
  if (!own) return;
  // Read before the tree's own order changes, so that all three are set from the same number: from
  // 10, the moon gets 8, the tree 9 and the leaves 11.
  const int base = own->sortingOrder;
  own->sortingOrder = base + kTreeBehind;
  for (auto [part, offset] : {std::pair{moonObj.get(), kMoonBehind}, std::pair{leaf.get(), kLeavesInFront}}) {
    if (auto* sprite = part ? part->Get<SpriteRenderer>() : nullptr) {
      sprite->sortingLayer = own->sortingLayer;
      sprite->sortingOrder = base + offset;
    }
  }
}

void MoonTree::Fade(const char* message) {
  for (Object* part : {moonObj.get(), leaf.get(), &object()})
    if (part) part->SendMessage(message);
}

void MoonTree::SwitchFades() {
  for (Object* part : {&object(), leaf.get(), moonObj.get()})
    if (SpriteAutoFade* fade = FadeOf(part)) fade->SetEnabled(true);
}

Routine MoonTree::MoonRoutine() {
  // Chosen once, when the routine starts; the loop compares the clock with this same window each
  // time.
  const MoonWindow window = MoonWindowAt(Now(), upTime, downTime);
  while (true) {
    const platform::DateTime now = Now();
    if (window.Contains(now)) {
      if (!active) {
        SwitchFades();
        if (!TimeOnHillStatics().day)
          if (SpriteAutoFade* fade = FadeOf(moonObj.get())) fade->ResetOriginColor(yellow);
      }
      // The flag lets the fade message go out only when the state changes, not at every check.
      if (!show) Fade("FadeOn");
      show = true;
      // Worked out from the clock and not added up, so a late check still puts the moon in the
      // right place. One minute moves it by half a degree.
      if (moonObj) moonObj->SetLocalPosition(MoonPlace(now.HoursSince(window.begin), radius));
    } else if (show) {
      // Back to the lowest point of the circle, where the next rise begins.
      if (moonObj) moonObj->SetLocalPosition({0, -radius, 0});
      Fade("FadeOff");
      show = false;
    }
    co_await RealSeconds(kMoonCheck);
  }
}

Routine MoonTree::Rising() {
  while (true) {
    // Before the moon is up there is nothing to lift, so the flag is looked at only once a minute;
    // the climb can start up to that much later.
    if (!show) {
      co_await RealSeconds(kMoonCheck);
      continue;
    }
    // Tested before each step, so the tree stops at most one step above maxy, and one that already
    // stands higher does not move. The routine then ends for good.
    if (object().Position().y > maxy) co_return;
    // The lift per step is speed times 0.02 seconds, so speed is in units per second at that fixed
    // step.
    object().Translate({0, speed * static_cast<float>(kFixedStep), 0});
    co_await NextFixedStep();
  }
}

}  // namespace knoll
