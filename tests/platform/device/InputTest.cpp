/*
 * Drives Input on a headless display, where events and tilt are injected by the test and not read
 * from a device. Text input and the clipboard are checked there too, and the last test covers the
 * conversion of raw accelerometer readings into a tilt.
 */
#include "platform/device/Input.h"

#include <gtest/gtest.h>

#include "platform/device/Accelerometer.h"
#include "platform/device/Display.h"

namespace knoll::platform {
namespace {

class HeadlessInput : public testing::Test {
 protected:
  // Input is built from the display, so the display is declared first and is destroyed last.
  std::unique_ptr<Display> display = Display::OpenHeadless({90, 195});
  Input input{*display};
};

TEST_F(HeadlessInput, InjectedEventsComeOutInOrderAndOnlyOnce) {
  input.Inject(PointerDown{0, {1, 2}});
  input.Inject(TextTyped{"花"});
  input.Pump();  // a headless display has nothing of its own to add
  std::vector<InputEvent> events;
  input.TakeEvents(events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0], InputEvent(PointerDown{0, {1, 2}}));
  EXPECT_EQ(events[1], InputEvent(TextTyped{"花"}));
  // The vector still holds two events here; the call clears it even when there is nothing new to
  // hand over.
  input.TakeEvents(events);
  EXPECT_TRUE(events.empty());
}

TEST_F(HeadlessInput, TiltRestsAtZeroUntilOneIsInjected) {
  EXPECT_EQ(input.CurrentTilt(), (Tilt{0, 0}));
  input.InjectTilt(Tilt{0.5f, -1});
  EXPECT_EQ(input.CurrentTilt(), (Tilt{0.5f, -1}));
  // An empty optional takes the injected tilt back, which differs from injecting a tilt of zero.
  input.InjectTilt(std::nullopt);
  EXPECT_EQ(input.CurrentTilt(), (Tilt{0, 0}));
}

TEST_F(HeadlessInput, TextInputAndTheClipboardWorkWithoutAWindow) {
  EXPECT_FALSE(input.TextInputActive());
  input.StartTextInput({10, 10, 50, 20});
  EXPECT_TRUE(input.TextInputActive());
  input.StopTextInput();
  EXPECT_FALSE(input.TextInputActive());
  input.SetClipboardText("种子");
  EXPECT_EQ(input.ClipboardText(), "种子");
}

TEST(Accelerometer, ReadingsBecomeGravitysDirectionInUnitsOfG) {
  struct Case {
    float x, y;
    Tilt expected;
  };
  const Case cases[] = {
      {0, 9.80665f, {0, -1}},      // upright
      {-9.80665f, 0, {1, 0}},      // right edge down
      {4.903325f, 0, {-0.5f, 0}},  // half way to the left
      {0, -30, {0, 1}},            // a shake is held at one g
  };
  for (const Case& c : cases) {
    // Both axes change sign and are divided by 9.80665: 4.903325 becomes -0.5, and -30 would
    // become about 3.06 if it were not held at 1.
    const Tilt tilt = TiltFromAcceleration(c.x, c.y);
    EXPECT_NEAR(tilt.x, c.expected.x, 1e-5) << c.x << "," << c.y;
    EXPECT_NEAR(tilt.y, c.expected.y, 1e-5) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace knoll::platform
