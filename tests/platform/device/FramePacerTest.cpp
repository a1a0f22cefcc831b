#include "platform/device/FramePacer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace knoll::platform {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

const Clock::time_point kStart{};

TEST(FramePacer, WaitsOutThePeriodAfterEachFrame) {
  FramePacer pacer(50);
  EXPECT_EQ(pacer.TimeUntilNextFrame(kStart), 0ms);  // the first frame never waits
  pacer.FrameStarted(kStart);
  EXPECT_EQ(pacer.TimeUntilNextFrame(kStart + 5ms), 15ms);
  EXPECT_EQ(pacer.TimeUntilNextFrame(kStart + 25ms), 0ms);
  // A frame that started a little late keeps the beat, so the rate holds on average.
  pacer.FrameStarted(kStart + 23ms);
  EXPECT_EQ(pacer.TimeUntilNextFrame(kStart + 23ms), 17ms);
}

TEST(FramePacer, AFrameBroughtForwardByInputKeepsTheBeat) {
  FramePacer pacer(1);
  pacer.FrameStarted(kStart);
  pacer.FrameStarted(kStart + 300ms);  // a tap woke the loop
  EXPECT_EQ(pacer.TimeUntilNextFrame(kStart + 300ms), 700ms);
}

TEST(FramePacer, AFarBehindLoopStartsANewBeatInsteadOfRacing) {
  FramePacer pacer(50);
  pacer.FrameStarted(kStart);
  pacer.FrameStarted(kStart + 500ms);  // a long load
  EXPECT_EQ(pacer.TimeUntilNextFrame(kStart + 500ms), 20ms);
}

TEST(FramePacer, ChangingTheRateTakesEffectAtOnce) {
  FramePacer pacer(1);
  pacer.FrameStarted(kStart);
  pacer.SetTarget(50);  // leaving rest mode
  EXPECT_EQ(pacer.TimeUntilNextFrame(kStart + 5ms), 15ms);
  pacer.SetTarget(2);  // going to rest does not cut short the frame already due
  EXPECT_EQ(pacer.TimeUntilNextFrame(kStart + 5ms), 15ms);
  EXPECT_EQ(pacer.Target(), 2);
  EXPECT_THROW(pacer.SetTarget(0), std::invalid_argument);
  EXPECT_EQ(pacer.Target(), 2);
}

}  // namespace
}  // namespace knoll::platform
