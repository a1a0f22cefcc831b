/*
 * Checks that notifications wait for their time and come out in order, first on the bare schedule
 * and then through a Notifier that finds no service to show them. Time is passed in as an
 * argument, so hours go by without any waiting.
 */
#include "platform/device/Notifier.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace knoll::platform {
namespace {

using namespace std::chrono_literals;
using TimePoint = std::chrono::system_clock::time_point;

// A fixed instant keeps the results independent of the real clock.
const TimePoint kMorning{std::chrono::hours(24 * 20000)};

Notification At(TimePoint when, std::string text) {
  return {"channel_sheshen", "Sheshen", std::move(text), when};
}

TEST(NotificationSchedule, HandsOverWhatIsDueEarliestFirst) {
  NotificationSchedule schedule;
  schedule.Add(At(kMorning + 5s, "later"));
  schedule.Add(At(kMorning + 2s, "first"));
  schedule.Add(At(kMorning + 2s, "second"));  // same time: the order they were added
  schedule.Add(At(kMorning + 24h, "tomorrow"));

  EXPECT_TRUE(schedule.TakeDue(kMorning + 1s).empty());
  // The notification set for exactly this moment counts as due, so three of the four come out.
  const std::vector<Notification> due = schedule.TakeDue(kMorning + 5s);
  ASSERT_EQ(due.size(), 3u);
  EXPECT_EQ(due[0].text, "first");
  EXPECT_EQ(due[1].text, "second");
  EXPECT_EQ(due[2].text, "later");
  EXPECT_EQ(schedule.Waiting(), 1u);
  // A device clock set back waits for the time again; one set forward hands over at once.
  EXPECT_TRUE(schedule.TakeDue(kMorning).empty());
  // The last one is due at 24 hours and is a day late here, yet it is still handed over.
  EXPECT_EQ(schedule.TakeDue(kMorning + 48h).size(), 1u);
}

TEST(Notifier, WithoutANotificationServiceNotificationsAreDroppedSilently) {
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
  ::unsetenv("DISPLAY");
  Notifier notifier("Knoll");
  notifier.AddChannel({"channel_sheshen", "Sheshen Tip", "About other trees state", Importance::High});
  // A channel has to be added before anything is posted to it; otherwise the post is refused and
  // nothing is queued.
  EXPECT_FALSE(notifier.Post("channel_unknown", "title", "text", kMorning));
  EXPECT_EQ(notifier.Waiting(), 0u);
  EXPECT_TRUE(notifier.Post("channel_sheshen", "社神说:", "😀", kMorning + 5s));
  EXPECT_TRUE(notifier.Post("channel_sheshen", "社神说:", "Good Morning☀", kMorning + 24h));
  // What is due leaves the queue even though no service can show it.
  notifier.Pump(kMorning + 5s);
  EXPECT_EQ(notifier.Waiting(), 1u);
  notifier.Pump(kMorning + 24h);
  EXPECT_EQ(notifier.Waiting(), 0u);
}

}  // namespace
}  // namespace knoll::platform
