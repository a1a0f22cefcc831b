#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Interface.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiScrollView.h"

namespace knoll::test {
namespace {

/// A viewport 600 high at canvas y 700..1300 holding a content 2000 high, its top at the viewport's top.
class Scrolling : public ::testing::Test {
 protected:
  void SetUp() override {
    UiRect& view = ui.Rect("view", {621, 1000}, {800, 600});
    view.object().Add<UiImage>(Color{0.9f, 0.9f, 0.8f, 1});
    scroll = &view.object().Add<UiScrollView>();
    Object& inner = ui.scene.world.Create("content", &view.object());
    content = &inner.Add<UiRect>();
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
    content->size = {800, 2000};
    scroll->viewport = &view;
    scroll->content = content;
    UiRect& row = ui.Rect("row", {400, -100}, {800, 150}, &inner);
    row.anchorMin = row.anchorMax = {0, 1};
    row.object().Add<UiImage>(Color{0.5f, 0.6f, 0.4f, 1});
    UiButton& button = row.object().Add<UiButton>();
    clicked = button.onClick.Subscribe([this] { ++clicks; });
    ui.scene.world.Frame(kFrame);
  }
  void Drag(glm::vec2 from, glm::vec2 to, int steps) {
    ui.input.FingerDown(0, ui.Device(from));
    ui.scene.world.Frame(kFrame);
    for (int i = 1; i <= steps; ++i) {
      ui.input.FingerMoved(0, ui.Device(from + (to - from) * (static_cast<float>(i) / steps)));
      ui.scene.world.Frame(kFrame);
    }
    ui.input.FingerUp(0, ui.Device(to));
    ui.scene.world.Frame(kFrame);
  }
  float Top() const { return content->anchoredPosition.y; }

  Interface ui;
  UiScrollView* scroll = nullptr;
  UiRect* content = nullptr;
  Subscription clicked;
  int clicks = 0;
};

TEST_F(Scrolling, TheContentFollowsTheFingerAndAButtonUnderItIsNotClicked) {
  scroll->inertia = false;
  Drag({621, 1100}, {621, 1400}, 10);  // the finger leaves the viewport on the way; the drag goes on
  EXPECT_FLOAT_EQ(Top(), 300);
  EXPECT_EQ(clicks, 0);
  ui.Tap({621, 1200});  // the row went up with the content, out of the viewport, which clips it
  EXPECT_EQ(clicks, 0);
  Drag({621, 1100}, {621, 800}, 5);
  ui.Tap({621, 1225});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, TheContentNeverLeavesTheViewportUncovered) {
  scroll->inertia = false;
  Drag({621, 1000}, {621, 700}, 5);  // pulling the top down: already at the top
  EXPECT_FLOAT_EQ(Top(), 0);
  Drag({621, 710}, {621, 1290}, 5);
  Drag({621, 710}, {621, 1290}, 5);
  Drag({621, 710}, {621, 1290}, 5);
  EXPECT_FLOAT_EQ(Top(), 1400);  // the bottom of the content at the bottom of the viewport
}

TEST_F(Scrolling, AFlingGoesOnAndSlowsToAStop) {
  Drag({621, 800}, {621, 1100}, 3);  // 100 canvas pixels a frame
  const float released = Top();
  EXPECT_GT(scroll->Velocity().y, 1000);
  for (int i = 0; i < 30; ++i) ui.scene.world.Frame(kFrame);
  const float later = Top();
  EXPECT_GT(later, released);
  for (int i = 0; i < 600; ++i) ui.scene.world.Frame(kFrame);
  EXPECT_EQ(scroll->Velocity(), glm::vec2(0, 0));
  const float rest = Top();
  ui.scene.world.Frame(kFrame);
  EXPECT_EQ(Top(), rest);
}

TEST_F(Scrolling, TheWheelTurnsItOverTheViewportOnly) {
  ui.input.FingerMoved(0, ui.Device({621, 1000}));  // a mouse that moves with no button down
  ui.input.WheelTurned(-2);
  ui.scene.world.Frame(kFrame);
  EXPECT_FLOAT_EQ(Top(), 240);
  EXPECT_EQ(ui.input.Wheel(), 0);
  ui.input.FingerMoved(0, ui.Device({621, 200}));
  ui.input.WheelTurned(1.5f);
  ui.scene.world.Frame(kFrame);
  EXPECT_FLOAT_EQ(Top(), 240);
  EXPECT_EQ(ui.input.Wheel(), 1.5f);  // left to the camera
}

}  // namespace
}  // namespace knoll::test
