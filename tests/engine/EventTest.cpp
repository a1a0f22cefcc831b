/*
 * Checks that the life of a Subscription decides who hears an Event, even when it ends in the
 * middle of a dispatch or after the event itself.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/Event.h"

namespace knoll::test {
namespace {

TEST(Event, ReachesSubscribersAndEndsWithTheSubscription) {
  Event<int> sunrise;
  int heard = 0;
  {
    // The subscription ends with this block, so the later 5 is not added and the sum stays 2.
    Subscription s = sunrise.Subscribe([&](int n) { heard += n; });
    sunrise.Raise(2);
  }
  sunrise.Raise(5);
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(sunrise.SubscriberCount(), 0u);
}

TEST(Event, BearsUnsubscribingAndSubscribingDuringADispatch) {
  Event<> rainStop;
  std::optional<Subscription> first, second, late;
  int firstCalls = 0, secondCalls = 0, lateCalls = 0;
  first = rainStop.Subscribe([&] {
    ++firstCalls;
    second.reset();  // removed before its turn: not called
    late = rainStop.Subscribe([&] { ++lateCalls; });
  });
  second = rainStop.Subscribe([&] { ++secondCalls; });
  rainStop.Raise();
  EXPECT_EQ(firstCalls, 1);
  EXPECT_EQ(secondCalls, 0);
  EXPECT_EQ(lateCalls, 0);
  // Without this the handler would run again and replace late with a new subscription before its
  // turn.
  first.reset();
  rainStop.Raise();
  EXPECT_EQ(lateCalls, 1);
}

TEST(Event, ASubscriptionMayOutliveItsEvent) {
  Subscription s;
  {
    Event<> gone;
    s = gone.Subscribe([] {});
  }
  s.Reset();  // no crash: the event's list is already gone
}

}  // namespace
}  // namespace knoll::test
