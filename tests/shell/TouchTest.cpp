/*
 * Checks touch handling: the count of open menus that freezes the camera, dragging an image,
 * swipes, long presses, double clicks and the limits of a pinched panel. StopMoveCameraStatics is
 * the state shared by menus, sub-panels and drags, so whoever raises its count must lower it once
 * and only once, even when cut short. Gestures that depend on time are spread over frames with
 * Run, while the rules for swipes and panel limits are called as plain functions.
 */
#include <gtest/gtest.h>

#include "HillFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "shell/LongPressButton.h"
#include "shell/MoveImage.h"
#include "shell/Pinch.h"
#include "shell/ReAllowMoveCamera.h"
#include "shell/ScreenFit.h"
#include "shell/Slide.h"
#include "shell/StopMoveCamera.h"

namespace knoll::test {
namespace {

using Touch = HillFixture;

TEST_F(Touch, OpenMenusCountAndAHideWithoutAShowClearsTheFreezeAtOnce) {
  // A reference to the live state, so each check below sees the latest count.
  const StopMoveCameraState& menus = StopMoveCameraStatics();
  Object& a = world.Create("a");
  a.Add<StopMoveCamera>();
  Object& b = world.Create("b");
  b.Add<StopMoveCamera>();
  EXPECT_EQ(menus.count, 2);
  // The count falls from 2 to 1 and the camera stays frozen; only the second hide brings it to 0.
  a.SetActive(false);
  EXPECT_TRUE(menus.menusOn);
  b.SetActive(false);
  EXPECT_FALSE(menus.menusOn);
  CloseOneMenu();
  // The count is not held at zero. The freeze depends on a count above zero, so -1 leaves the
  // camera free.
  EXPECT_EQ(menus.count, -1);
  EXPECT_FALSE(menus.menusOn);
}

TEST_F(Touch, ASubPanelLetsTheCameraMoveInsideAFreezingPanel) {
  Object& panel = world.Create("panel");
  auto& freeze = panel.Add<StopMoveCamera>();
  Object& sub = world.Create("sub", &panel);
  // Hidden while the component is added, so that sc is set before the sub-panel is shown and acts
  // on it.
  sub.SetActive(false);
  sub.Add<ReAllowMoveCamera>().sc = &freeze;
  sub.SetActive(true);
  EXPECT_FALSE(StopMoveCameraStatics().menusOn);
  // Gravity goes the other way from the usual freeze: it is off while the sub-panel is shown and
  // returns when it hides.
  EXPECT_FALSE(ScreenFitStatics().allowGravity);
  sub.SetActive(false);
  EXPECT_TRUE(StopMoveCameraStatics().menusOn);
  EXPECT_TRUE(ScreenFitStatics().allowGravity);
}

class Dragging : public HillFixture {
 protected:
  Dragging() {
    Object& canvas = world.Create("Canvas");
    // MoveImage ignores drags without a canvas above it, so the fixture must provide one.
    canvas.Add<Canvas>();
    icon = &world.Create("icon", &canvas);
    icon->Add<UiRect>().anchoredPosition = {10, 20};
    icon->Add<UiImage>();
    image = &icon->Add<MoveImage>();
    pinch = &world.Create("panel", &canvas).Add<Pinch>();
    image->stopPinch = pinch;
  }

  Object* icon = nullptr;
  MoveImage* image = nullptr;
  Pinch* pinch = nullptr;
};

TEST_F(Dragging, OnlyADragFreezesTheCameraAndHidingCutsItShort) {
  EXPECT_EQ(StopMoveCameraStatics().count, 0) << "showing the image counts nothing";
  image->DragBegan({.delta = {0, 0}});
  image->Dragged({.delta = {50, 0}});
  EXPECT_TRUE(StopMoveCameraStatics().menusOn);
  EXPECT_TRUE(pinch->stopMe);
  EXPECT_GT(icon->Get<UiRect>()->anchoredPosition.x, 10);
  icon->SetActive(false);
  EXPECT_EQ(StopMoveCameraStatics().count, 0) << "the cut drag gives its count back";
  EXPECT_FALSE(StopMoveCameraStatics().menusOn);
  EXPECT_FALSE(pinch->stopMe);
  // A cut drag also puts the image back where it began, at (10, 20).
  EXPECT_EQ(icon->Get<UiRect>()->anchoredPosition, glm::vec2(10, 20));
  // The end of the drag may still arrive after the hide. Lowering the count again would give -1
  // and cancel the freeze of some other menu.
  image->DragEnded({});
  EXPECT_EQ(StopMoveCameraStatics().count, 0) << "and an end after it counts nothing more";
}

TEST_F(Touch, AnImageOutsideACanvasIgnoresDrags) {
  Object& loose = world.Create("loose");
  loose.Add<UiRect>();
  auto& image = loose.Add<MoveImage>();
  image.DragBegan({});
  EXPECT_FALSE(StopMoveCameraStatics().menusOn);
}

TEST(Swipe, FarAndFastEnoughAndSidewaysWhenDiagonal) {
  struct Case {
    glm::vec2 speed, distance;
    Swipe swipe;
  };
  // A distance of exactly 10 is too short and 10.1 is enough. At (-300, 300) both directions are
  // equal and the sideways one wins. The last case goes 50 far but is too slow.
  for (const Case& c : {Case{{500, 0}, {10, 0}, Swipe::none}, Case{{500, 0}, {10.1f, 0}, Swipe::right},
                        Case{{-300, 300}, {-40, 40}, Swipe::left}, Case{{10, 400}, {0, 80}, Swipe::up},
                        Case{{10, -400}, {0, -80}, Swipe::down}, Case{{1, 1}, {50, 0}, Swipe::none}})
    EXPECT_EQ(SwipeOf(c.speed, c.distance), c.swipe) << c.speed.x << "," << c.speed.y;
}

TEST_F(Touch, ASwipeRaisesOneEventWhenTheFingerLifts) {
  world.Create("slide").Add<Slide>();
  int lefts = 0;
  Subscription heard = SlideStatics().SlideToLeft.Subscribe([&] { ++lefts; });
  input.FingerDown(1, {800, 1000});
  Run(kFrame);
  for (int x = 700; x >= 300; x -= 100) {
    input.FingerMoved(1, {static_cast<float>(x), 1000});
    // One frame per move lets Slide measure a speed; the finger goes from 800 to 300 in five steps
    // of 100.
    Run(kFrame);
  }
  EXPECT_LT(SlideStatics().speed.x, 0);
  // The movement is already fast and far enough here, but nothing is raised until the finger
  // lifts.
  EXPECT_EQ(lefts, 0);
  input.FingerUp(1, {300, 1000});
  Run(kFrame);
  EXPECT_EQ(lefts, 1);
}

class Pressing : public HillFixture {
 protected:
  Pressing() {
    Object& canvas = world.Create("Canvas");
    canvas.Add<Canvas>();
    Object& object = world.Create("button", &canvas);
    object.Add<UiRect>();
    object.Add<UiImage>();
    button = &object.Add<UiButton>();
    press = &object.Add<LongPressButton>();
    longs = press->OnPress.Subscribe([this] { ++longPresses; });
    doubles = press->OnDoubleClick.Subscribe([this] { ++doubleClicks; });
    Run(kFrame);
  }

  void Click(double heldFor) {
    // The hold is made of real frames between press and release, and the frame after the release
    // lets the click be handled.
    button->PointerDown({});
    Run(heldFor);
    button->PointerUp({});
    Run(kFrame);
  }

  UiButton* button = nullptr;
  LongPressButton* press = nullptr;
  int longPresses = 0, doubleClicks = 0;
  // Declared after the counters, so these handles are destroyed before the numbers that their
  // callbacks change.
  Subscription longs, doubles;
};

TEST_F(Pressing, AHoldOfTwelveSecondsIsOneLongPressAndNoClick) {
  Click(12);
  EXPECT_EQ(longPresses, 1);
  EXPECT_EQ(press->clickTimes, 0);
  // Waits past the time for a second click, so a late double click would still be caught.
  Run(1);
  EXPECT_EQ(doubleClicks, 0);
}

TEST_F(Pressing, TwoQuickClicksMakeADoubleClickAndTwoSlowOnesNone) {
  Click(0.1);
  Run(0.2);
  Click(0.1);
  Run(kFrame);
  EXPECT_EQ(doubleClicks, 1);
  // This click follows the double click within a few frames. It must begin a new pair, or the
  // count would rise to 2.
  Click(0.1);
  // A gap of 0.6 s is too long for a pair, while the 0.2 s above was short enough.
  Run(0.6);
  Click(0.1);
  Run(1);
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_EQ(longPresses, 0);
}

TEST(PanelPinch, TheBoundsGrowWithTheScale) {
  Pinch bounds;
  // At scale 1 the panel stops at 500 sideways and 700 downwards; at scale 2 the same position
  // lies inside the limits and is left alone.
  EXPECT_EQ(ClampPanel({900, -900}, 1, bounds), glm::vec2(500, -700));
  EXPECT_EQ(ClampPanel({900, -900}, 2, bounds), glm::vec2(900, -900));
  // With both vertical limits at 0 there is no room to move, so 30 is pulled back to 0.
  bounds.up = bounds.down = 0;
  EXPECT_EQ(ClampPanel({0, 30}, 1, bounds), glm::vec2(0, 0));
}

}  // namespace
}  // namespace knoll::test
