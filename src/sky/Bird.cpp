/*
 * Flies a flock back and forth between two markers for as long as all three markers exist. Flight
 * runs the crossings one after another and, between them, waits, mirrors the formation and shifts
 * the height. NewOrder starts one ChangeOrder routine per bird, and these move the birds within
 * the flock while Flight moves the flock itself; orderSum counts those still running.
 */
#include "sky/Bird.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/device/Log.h"
#include "platform/store/Random.h"
#include "sky/Wander.h"

namespace knoll {
namespace {

constexpr double kStep = EngineTime::kFixedDelta;
constexpr float kSlopeLow = 4, kSlopeHigh = 10;
constexpr int kSpeedChangeOdds = 5;
constexpr float kRise = 0.02f, kFall = 0.01f;
constexpr int kOrderFrom = 101, kOrderTo = 249, kOrderOdds = 200, kNoMoreOrders = -5000;
constexpr int kTurnLow = 1, kTurnEnd = 5;
constexpr float kHeightChange = 5;
constexpr float kOrderSpeedShare = 0.1f;
constexpr float kInSlot = 0.01f;  // squared

}  // namespace

int SlotAfterOrder(int bird, int k, int birds) {
  // With four birds and k = 2, bird 3 takes slot 1.
  return (k + bird) % birds;
}

void Bird::Started() {
  // A missing bird still gets an entry, which keeps slot and bird indices aligned.
  for (const auto& bird : myBirds) originPlaces.push_back(bird ? bird->LocalPosition() : glm::vec3(0));
  StartRoutine(Flight());
}

Routine Bird::Flight() {
  platform::Random& random = *Platform().random;
  bool right = true;
  while (leftDown && rightUp && middle) {
    co_await Cross(right);
    co_await GameSeconds(random.Integer(kTurnLow, kTurnEnd));
    // Mirrors the formation for the way back: slot (2, 1) becomes (-2, -1). The birds reach the
    // mirrored slots through the NewOrder below.
    for (glm::vec3& slot : originPlaces) slot = -slot;
    for (const auto& bird : myBirds)
      if (auto* sprite = bird ? bird->Get<SpriteRenderer>() : nullptr) sprite->flipX = !sprite->flipX;
    NewOrder();
    co_await GameSeconds(random.Real(0, 2));
    const glm::vec3 at = object().Position();
    const float low = std::min(leftDown->Position().y, rightUp->Position().y);
    const float high = std::max(leftDown->Position().y, rightUp->Position().y);
    object().SetPosition({at.x, std::clamp(at.y + random.Real(-kHeightChange, kHeightChange), low, high), 0});
    right = !right;
  }
}

Routine Bird::Cross(bool right) {
  platform::Random& random = *Platform().random;
  // A span of 20 with a draw of 5 gives dy = 4. Above the middle marker, half of the crossings go
  // down instead.
  float dy = (rightUp->Position().x - leftDown->Position().x) / random.Real(kSlopeLow, kSlopeHigh);
  if (object().Position().y > middle->Position().y && random.Integer(0, 2) == 0) dy = -dy;
  const float aim = (right ? rightUp : leftDown)->Position().x;
  // The marker's x itself serves as the horizontal part, so the right marker must lie at a
  // positive x and the left one at a negative x for the flock to get there.
  const glm::vec3 direction = glm::normalize(glm::vec3(aim, dy, 0));
  float own = speed;
  bool rising = true;
  int c = 0;
  while (right ? object().Position().x < aim : object().Position().x > aim) {
    ++c;
    // On average every fifth step changes the speed. With speed = 5 it climbs by 0.02 until it
    // exceeds 6, then sinks by 0.01 until it is below 5.
    if (random.Integer(0, kSpeedChangeOdds) == 0) own += rising ? kRise : -kFall;
    if (own > speed + 1) rising = false;
    if (own < speed) rising = true;
    object().Translate(direction * own * static_cast<float>(kStep));
    if (orderSum == 0 && c >= kOrderFrom && c <= kOrderTo && random.Integer(0, kOrderOdds) == 0) {
      NewOrder();
      // The counter would need over 5000 more steps to return to the window, which in practice
      // means one order per crossing.
      c = kNoMoreOrders;
    }
    co_await NextFixedStep();
  }
}

void Bird::NewOrder() {
  const int n = static_cast<int>(myBirds.size());
  // With a single bird the draw below could only give 0 and, with lastOrder at 0, would never end.
  if (n < 2) return;
  platform::Random& random = *Platform().random;
  // lastOrder starts at 0, so the first order cannot be the shift by 0 that leaves each bird in
  // its slot.
  int k = lastOrder;
  while (k == lastOrder) k = random.Integer(0, n);
  lastOrder = k;
  for (int i = 0; i < n; ++i)
    StartRoutine(ChangeOrder(myBirds[static_cast<size_t>(i)],
                             originPlaces[static_cast<size_t>(SlotAfterOrder(i, k, n))]));
}

Routine Bird::ChangeOrder(Ref<Object> bird, glm::vec3 slot) {
  ++orderSum;
  platform::Log(fmt::format("鸟群换位：{} {}", slot.x, slot.y));
  const float own = Platform().random->Real(speed, speed + 2);
  while (bird) {
    const glm::vec3 d = bird->LocalPosition() - slot;
    // Compares squared lengths: the bird has arrived within 0.1 of its slot.
    if (glm::dot(d, d) < kInSlot) break;
    bird->SetLocalPosition(
        MoveToward(bird->LocalPosition(), slot, own * static_cast<float>(kStep) * kOrderSpeedShare));
    co_await NextFixedStep();
  }
  --orderSum;
}

}  // namespace knoll
