#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace knoll::platform {

struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  std::chrono::system_clock::time_point when;
};

/// Notifications waiting for their time, by the device clock.
class NotificationSchedule {
 public:
  void Add(Notification notification);

  /// Takes out every notification due at `now`, earliest first; those of the same time in the order added.
  std::vector<Notification> TakeDue(std::chrono::system_clock::time_point now);

  std::size_t Waiting() const { return waiting_.size(); }

 private:
  std::vector<Notification> waiting_;  // by time, then in the order added
};

}  // namespace knoll::platform
