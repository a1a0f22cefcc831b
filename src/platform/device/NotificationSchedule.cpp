/*
 * Keeps the waiting notifications sorted by time on insertion, so those due are always a run at
 * the front.
 */
#include "platform/device/NotificationSchedule.h"

#include <algorithm>

namespace knoll::platform {
namespace {

bool Earlier(const Notification& a, const Notification& b) {
  return a.when < b.when;
}

}  // namespace

void NotificationSchedule::Add(Notification notification) {
  // The upper bound lies behind equal times: with 10 and 20 waiting, another 10 goes between them.
  const auto place = std::upper_bound(waiting_.begin(), waiting_.end(), notification, Earlier);
  waiting_.insert(place, std::move(notification));
}

std::vector<Notification> NotificationSchedule::TakeDue(std::chrono::system_clock::time_point now) {
  const auto firstLater =
      std::find_if(waiting_.begin(), waiting_.end(), [&](const auto& n) { return n.when > now; });
  // Moves the strings out before the erase drops their emptied shells.
  std::vector<Notification> due(std::make_move_iterator(waiting_.begin()),
                                std::make_move_iterator(firstLater));
  waiting_.erase(waiting_.begin(), firstLater);
  return due;
}

}  // namespace knoll::platform
