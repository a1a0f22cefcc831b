/*
 * Keeps the list of overlapping collider pairs and turns its changes into notices, two for each
 * pair so that both objects are told. Update compares the list with one collider's current
 * overlaps, while QueueStays reports pairs that began before the given step.
 */
#include "engine/physics/TriggerPairs.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace knoll {
namespace {

void Both(ContactNotice::Kind kind, const Collider& a, const Collider& b, std::vector<ContactNotice>& out) {
  out.push_back({kind, &a.object(), &b.object()});
  out.push_back({kind, &b.object(), &a.object()});
}

const Collider* PartnerOf(const TriggerPairs::Pair& pair, const Collider& collider) {
  if (pair.a == &collider) return pair.b;
  if (pair.b == &collider) return pair.a;
  return nullptr;
}

}  // namespace

void TriggerPairs::Update(Collider& collider, const std::vector<Collider*>& overlapping, long long step,
                          std::vector<ContactNotice>& exits, std::vector<ContactNotice>& enters) {
  std::vector<const Collider*> kept;
  std::erase_if(pairs_, [&](const Pair& pair) {
    const Collider* partner = PartnerOf(pair, collider);
    if (!partner) return false;
    if (std::find(overlapping.begin(), overlapping.end(), partner) != overlapping.end()) {
      kept.push_back(partner);
      return false;
    }
    Both(ContactNotice::Kind::Exited, *pair.a, *pair.b, exits);
    return true;
  });
  for (Collider* other : overlapping) {
    // A pair is stored once, whichever side is updated: if B's update stored (B, A), A's update
    // finds B in kept and adds nothing.
    if (std::find(kept.begin(), kept.end(), other) != kept.end()) continue;
    pairs_.push_back({&collider, other, step});
    Both(ContactNotice::Kind::Entered, collider, *other, enters);
  }
}

// The notices read the object of both colliders, so the collider must still exist here.
void TriggerPairs::EndAll(const Collider& collider, std::vector<ContactNotice>& exits) {
  std::erase_if(pairs_, [&](const Pair& pair) {
    if (!PartnerOf(pair, collider)) return false;
    Both(ContactNotice::Kind::Exited, *pair.a, *pair.b, exits);
    return true;
  });
}

void TriggerPairs::QueueStays(long long step, std::vector<ContactNotice>& stays) const {
  // A pair entered at step 5 is first reported as staying at step 6.
  for (const Pair& pair : pairs_)
    if (pair.since < step) Both(ContactNotice::Kind::Stayed, *pair.a, *pair.b, stays);
}

}  // namespace knoll
