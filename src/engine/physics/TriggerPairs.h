#pragma once

#include <vector>

#include "engine/physics/ContactNotice.h"

namespace knoll {

class Collider;

/// The pairs of colliders that overlap where at least one is a trigger, in the order they began. A pair
/// changes only when one of its colliders was looked at again, so pairs at rest cost nothing but their stay.
class TriggerPairs {
 public:
  struct Pair {
    Collider* a;
    Collider* b;
    long long since;  // the fixed step at which it began
  };

  /// Brings the pairs of `collider` in line with what overlaps it now: ends those it left, begins those it
  /// entered, and queues the notices of both sides.
  void Update(Collider& collider, const std::vector<Collider*>& overlapping, long long step,
              std::vector<ContactNotice>& exits, std::vector<ContactNotice>& enters);
  /// Ends every pair of `collider`, queueing their exits.
  void EndAll(const Collider& collider, std::vector<ContactNotice>& exits);
  /// Queues a stay for both sides of every pair that began before `step`.
  void QueueStays(long long step, std::vector<ContactNotice>& stays) const;

  std::size_t Count() const { return pairs_.size(); }

 private:
  std::vector<Pair> pairs_;
};

}  // namespace knoll
