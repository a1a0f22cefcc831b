#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/device/NotificationSchedule.h"

namespace knoll::platform {

/// How much a channel's notifications may interrupt: low ones wait in the list, high ones pop up.
enum class Importance { Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
};

/// The desktop's notifications, by channels. Without a notification service they are dropped silently.
/// A notification set for later is shown at the first Pump at or after its time, while the game runs.
class Notifier {
 public:
  explicit Notifier(const std::string& applicationName);
  ~Notifier();
  Notifier(const Notifier&) = delete;
  Notifier& operator=(const Notifier&) = delete;

  void AddChannel(NotificationChannel channel);

  /// False, with nothing kept, for a channel that was not added.
  bool Post(const std::string& channelId, std::string title, std::string text,
            std::chrono::system_clock::time_point when);

  /// Shows what is due by the device clock `now`. Call once a frame.
  void Pump(std::chrono::system_clock::time_point now);

  std::size_t Waiting() const { return schedule_.Waiting(); }

 private:
  const NotificationChannel* Channel(const std::string& id) const;
  void Show(const NotificationChannel& channel, const Notification& notification);

  std::vector<NotificationChannel> channels_;
  NotificationSchedule schedule_;
  bool serviceAnswers_ = true;
};

}  // namespace knoll::platform
