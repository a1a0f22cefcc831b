/*
 * Checks the coroutines and delayed calls that a component runs on the frames of its World. A
 * routine runs at once up to its first wait and is resumed from Frame, so each test starts one,
 * runs frames of a known length and looks at a journal, a counter or a flag. Hiding the object
 * ends its routines, while delayed calls go on until they are cancelled or the object is
 * destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/World.h"

namespace knoll::test {
namespace {

using ::testing::ElementsAre;

constexpr double kFrame = 0.1;

/// Sets a flag while it lives, like a busy flag that a routine holds.
struct Guard {
  bool& flag;
  explicit Guard(bool& f) : flag(f) { flag = true; }
  // Runs when the routine's locals are unwound, so a lowered flag proves that the stopped routine
  // was really destroyed and not just left waiting.
  ~Guard() { flag = false; }
};

class Host : public Component {};

class Routines : public ::testing::Test {
 protected:
  // Declared before the world, so it is still there for whatever the world runs as it ends.
  std::vector<std::string> journal;
  World world;
  Object& object = world.Create("host");
  Host& host = object.Add<Host>();
};

TEST_F(Routines, RunAtOnceUpToTheFirstWaitThenOncePerFrame) {
  // The journal is passed as a parameter, not captured. Captures live in the lambda object, which
  // is gone after this statement, while parameters are kept in the coroutine's own frame and stay
  // valid when it resumes. The routines below follow the same rule.
  host.StartRoutine([](std::vector<std::string>& j) -> Routine {
    j.push_back("begin");
    co_await NextFrame();
    j.push_back("next");
    co_await NextFrame();
    j.push_back("end");
  }(journal));
  EXPECT_THAT(journal, ElementsAre("begin"));
  world.Frame(kFrame);
  EXPECT_THAT(journal, ElementsAre("begin", "next"));
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_THAT(journal, ElementsAre("begin", "next", "end"));
}

TEST_F(Routines, GameAndRealSecondsCountFromTheWait) {
  host.StartRoutine([](std::vector<std::string>& j) -> Routine {
    // With frames of 0.1 s, 0.25 s is reached in the third frame, at 0.3 s. The wait for real time
    // begins only there, so the single long frame that follows completes it.
    co_await GameSeconds(0.25);
    j.push_back("game");
    co_await RealSeconds(1.0);
    j.push_back("real");
  }(journal));
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_TRUE(journal.empty());
  world.Frame(kFrame);
  EXPECT_THAT(journal, ElementsAre("game"));
  // A long frame advances real time fully, game time by at most a third of a second.
  world.Frame(1.0);
  EXPECT_THAT(journal, ElementsAre("game", "real"));
  EXPECT_NEAR(world.Time().game, 0.3 + EngineTime::kMaxFrameDelta, 1e-9);
}

TEST_F(Routines, EndWhenTheObjectIsHiddenAndUnwindTheirLocals) {
  bool busy = false;
  host.StartRoutine([](bool& b) -> Routine {
    Guard guard(b);
    for (;;) co_await NextFrame();
  }(busy));
  EXPECT_TRUE(busy);
  object.SetActive(false);
  EXPECT_FALSE(busy);
  // Showing the object again does not revive a routine that hiding has ended.
  object.SetActive(true);
  world.Frame(kFrame);
  EXPECT_FALSE(busy);
}

TEST_F(Routines, GoOnWhenOnlyTheComponentIsDisabled) {
  int frames = 0;
  host.StartRoutine([](int& n) -> Routine {
    for (;;) {
      co_await NextFrame();
      ++n;
    }
  }(frames));
  host.SetEnabled(false);
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_EQ(frames, 2);
}

TEST_F(Routines, MayEndThemselvesByHidingTheirObject) {
  bool busy = false;
  host.StartRoutine([](Object& o, bool& b, std::vector<std::string>& j) -> Routine {
    Guard guard(b);
    co_await NextFrame();
    // The routine is still executing here, so it is not cut off at once: it runs on to its next
    // wait and ends there, which also lowers the flag.
    o.SetActive(false);
    j.push_back("after hiding");
    co_await NextFrame();
    j.push_back("never");
  }(object, busy, journal));
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_THAT(journal, ElementsAre("after hiding"));
  EXPECT_FALSE(busy);
}

TEST_F(Routines, CanBeStoppedSingly) {
  int a = 0, b = 0;
  auto counter = [](int& n) -> Routine {
    for (;;) {
      co_await NextFrame();
      ++n;
    }
  };
  RoutineId first = host.StartRoutine(counter(a));
  host.StartRoutine(counter(b));
  world.Frame(kFrame);
  // Only the routine with this id ends; the other on the same host counts the second frame too.
  host.StopRoutine(first);
  world.Frame(kFrame);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

Routine Child(std::vector<std::string>& j) {
  j.push_back("child begins");
  co_await NextFrame();
  j.push_back("child ends");
}

TEST_F(Routines, AwaitingARoutineRunsItInline) {
  host.StartRoutine([](std::vector<std::string>& j) -> Routine {
    // The child's first part runs inside StartRoutine, and when the child ends, the parent goes on
    // in the same frame without waiting for another.
    co_await Child(j);
    j.push_back("parent goes on");
  }(journal));
  EXPECT_THAT(journal, ElementsAre("child begins"));
  world.Frame(kFrame);
  EXPECT_THAT(journal, ElementsAre("child begins", "child ends", "parent goes on"));
}

TEST_F(Routines, AnEscapedErrorIsReportedAndEndsTheRoutine) {
  std::vector<std::string> errors;
  world.onError = [&](const std::string& e) { errors.push_back(e); };
  host.StartRoutine([]() -> Routine {
    co_await NextFrame();
    // Thrown after a wait, the error comes up inside Frame and not in StartRoutine. The second
    // frame adds no report because the routine is over, unlike a component whose Step throws and
    // is called again.
    throw std::runtime_error("reply did not parse");
  }());
  world.Frame(kFrame);
  world.Frame(kFrame);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("reply did not parse"), std::string::npos);
}

TEST_F(Routines, UntilChecksOncePerFrame) {
  bool ready = false;
  host.StartRoutine([](bool& r, std::vector<std::string>& j) -> Routine {
    co_await Until([&r] { return r; });
    j.push_back("ready");
  }(ready, journal));
  world.Frame(kFrame);
  EXPECT_TRUE(journal.empty());
  ready = true;
  world.Frame(kFrame);
  EXPECT_THAT(journal, ElementsAre("ready"));
}

TEST_F(Routines, DelayedCallsFireOnHiddenObjectsAndDropWithDestruction) {
  // A delayed call belongs to the component but, unlike a routine, survives hiding. 0.15 s is
  // reached in the second frame, at 0.2 s.
  host.Later("hidden", 0.15, [&] { journal.push_back("fired while hidden"); });
  object.SetActive(false);
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_THAT(journal, ElementsAre("fired while hidden"));

  host.Later("dropped", 0.15, [&] { journal.push_back("never"); });
  // Shows that the call was really waiting, so its absence later is due to the destruction, which
  // comes at the end of the first frame, before 0.15 s have passed.
  EXPECT_TRUE(host.IsLaterPending("dropped"));
  world.Destroy(object);
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_THAT(journal, ElementsAre("fired while hidden"));
}

TEST_F(Routines, RepeatingCallsKeepTheirPeriodUntilCancelled) {
  int calls = 0;
  host.Repeat("tick", 0.1, 0.2, [&] { ++calls; });
  for (int i = 0; i < 6; ++i) world.Frame(kFrame);  // up to 0.6 s: at 0.1, 0.3 and 0.5
  EXPECT_EQ(calls, 3);
  // The next call would have been due at 0.7 s, within the six frames that follow.
  host.CancelLater("tick");
  for (int i = 0; i < 6; ++i) world.Frame(kFrame);
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace knoll::test

namespace knoll::test {
namespace {

// The inner routine stops its starter while the starter is still on the call stack. Destroying the
// outer coroutine at that moment would leave it running on freed memory, so it must be allowed to
// reach its next wait and end there. The first entry shows that it went on, and the missing second
// one that it was stopped.
TEST(RoutineStack, ARoutineStoppedByOneItStartedEndsOnlyAfterItsStep) {
  std::vector<std::string> journal;
  World world;
  Object& object = world.Create("host");
  Host& host = object.Add<Host>();
  host.StartRoutine([](Host& h, std::vector<std::string>& j) -> Routine {
    h.StartRoutine([](Host& inner) -> Routine {
      inner.StopAllRoutines();  // the outer routine is still executing here
      co_return;
    }(h));
    j.push_back("outer goes on to its wait");
    co_await NextFrame();
    j.push_back("never");
  }(host, journal));
  world.Frame(0.1);
  world.Frame(0.1);
  EXPECT_EQ(journal, std::vector<std::string>{"outer goes on to its wait"});
}

}  // namespace
}  // namespace knoll::test
