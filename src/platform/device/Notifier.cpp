/*
 * Holds posted notifications until their time and then shows them through libnotify. Post accepts
 * only known channels and hands the rest to schedule_; Pump takes out what is due and looks its
 * channel up again. One failed showing turns off all later ones for this object.
 */
#include "platform/device/Notifier.h"

#include <libnotify/notify.h>

#include <algorithm>

namespace knoll::platform {
namespace {

/// Android's default importance rings without popping up; the desktop's low urgency is the nearest to that.
NotifyUrgency UrgencyOf(Importance importance) {
  return importance == Importance::High ? NOTIFY_URGENCY_NORMAL : NOTIFY_URGENCY_LOW;
}

}  // namespace

Notifier::Notifier(const std::string& applicationName) {
  notify_init(applicationName.c_str());
}

Notifier::~Notifier() {
  notify_uninit();
}

void Notifier::AddChannel(NotificationChannel channel) {
  // An id occurs once in the list. Adding it again replaces the channel, and notifications already
  // waiting take on its new importance.
  const auto same =
      std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (same != channels_.end()) {
    *same = std::move(channel);
  } else {
    channels_.push_back(std::move(channel));
  }
}

bool Notifier::Post(const std::string& channelId, std::string title, std::string text,
                    std::chrono::system_clock::time_point when) {
  if (!Channel(channelId)) return false;
  schedule_.Add({channelId, std::move(title), std::move(text), when});
  return true;
}

void Notifier::Pump(std::chrono::system_clock::time_point now) {
  // The due ones have left the schedule before any is shown, so a failure does not bring them back
  // at the next Pump.
  for (const Notification& notification : schedule_.TakeDue(now)) {
    if (const NotificationChannel* channel = Channel(notification.channel)) Show(*channel, notification);
  }
}

const NotificationChannel* Notifier::Channel(const std::string& id) const {
  const auto found =
      std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == id; });
  // Points into channels_, so it holds only until AddChannel next changes the list.
  return found == channels_.end() ? nullptr : &*found;
}

void Notifier::Show(const NotificationChannel& channel, const Notification& notification) {
  // Asking a service that did not answer once would only hold up more frames.
  if (!serviceAnswers_) return;
  NotifyNotification* shown =
      notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr);
  notify_notification_set_urgency(shown, UrgencyOf(channel.importance));
  GError* error = nullptr;
  if (!notify_notification_show(shown, &error)) {
    serviceAnswers_ = false;
    if (error) g_error_free(error);
  }
  // Gives up this program's reference only; the service goes on displaying the notification.
  g_object_unref(G_OBJECT(shown));
}

}  // namespace knoll::platform
