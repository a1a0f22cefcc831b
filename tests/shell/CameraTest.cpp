/*
 * Drives the hill camera through fingers, tilt and raised events, and compares where the eye and
 * the zoom end up. ScreenFit works out the zoom range from the two corner objects and the screen
 * shape, and the other inputs then move the camera within those bounds. Input is fed first and
 * takes effect when Run plays frames, whereas the seed panel's event acts at once. The last test
 * calls ClampView directly, without a world.
 */
#include <gtest/gtest.h>

#include "HillFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "garden/GardenState.h"
#include "shell/BlackModeState.h"
#include "shell/DisableHouse.h"
#include "shell/HillLinks.h"
#include "shell/HouseMenu.h"
#include "shell/ScreenFit.h"
#include "sky/MoveBgState.h"
#include "sky/TimeOnHillState.h"

namespace knoll::test {
namespace {

// The hill is 11 units wide and 31.5 high, and it is not centred on the origin, so left and right
// limits differ.
constexpr CameraBounds kHill{{-5, -10.5f}, {6, 21}};

/// The hill's camera at the corners of the painted hill, with the house at the origin and its mark 3 units
/// below the middle of the view, on a screen of the reference size.
class HillCamera : public HillFixture {
 protected:
  HillCamera() {
    ScreenOf(world) = Screen{1242, 2688};
    // The fields of fit are filled in after Add, while this batch is open. The first test reads
    // the fitted size without running a frame, so the fit must be complete when the constructor
    // returns.
    World::Batch batch(world);
    Object& leftDown = world.Create("bg_leftDown");
    leftDown.SetLocalPosition({kHill.leftDown, 0});
    Object& rightUp = world.Create("bg_rightUp");
    rightUp.SetLocalPosition({kHill.rightUp, 0});
    house = &world.Create("house");
    menu = &world.Create("menu");
    menu->SetActive(false);
    Object& eye = world.Create("Main Camera");
    eye.SetLocalPosition({0, 0, -10});
    camera = &eye.Add<Camera>();
    // The mark hangs 3 units below the eye. With the house at y 0, the camera is in place when the
    // eye is at y 3, the value that several tests expect.
    world.Create("housePosition", &eye).SetLocalPosition({0, -3, 0});
    fit = &eye.Add<ScreenFit>();
    fit->bg_leftDown = &leftDown;
    fit->bg_rightUp = &rightUp;
    fit->realHouse = house;
    fit->menu = menu;
  }

  glm::vec3 Eye() const { return camera->object().Position(); }
  // The size is half the height of the view, so this is the highest eye position whose upper edge
  // still lies on the hill. A size of 11.01 gives 21 - 11.01 = 9.99.
  float Top() const { return kHill.rightUp.y - camera->size; }

  Ref<Object> house, menu;
  Camera* camera = nullptr;
  ScreenFit* fit = nullptr;
};

TEST_F(HillCamera, StartsAtTheWholeHillWithTheHouseAtItsMark) {
  // Half the hill's width times the screen's height over its width gives about 11.90, the size at
  // which the view is exactly as wide as the hill. Taking off 0.2 keeps it slightly narrower.
  EXPECT_NEAR(fit->zoomOutMax, 2688.0f / 1242 * 0.5f * 11 - 0.2f, 1e-4f);
  EXPECT_FLOAT_EQ(camera->size, fit->zoomOutMax);
  EXPECT_NEAR(Eye().y, 3, 1e-4f);
  // The two ends of the zoom range fix the straight line: scale 1.12 when closest, 1 when the
  // whole hill shows.
  EXPECT_NEAR(fit->shiftScale_a * fit->zoomOutMin + fit->shiftScale_b, 1.12f, 1e-5f);
  EXPECT_NEAR(fit->shiftScale_a * fit->zoomOutMax + fit->shiftScale_b, 1, 1e-5f);
}

TEST_F(HillCamera, AFingerDragsTheHillAndTwoPinchIt) {
  input.FingerDown(1, {600, 1300});
  Run(kFrame);
  input.FingerMoved(1, {600, 1150});
  Run(kFrame);
  const float unitsMoved = 150 / camera->PixelsPerUnit();
  EXPECT_NEAR(Eye().y, 3 - unitsMoved, 1e-3f) << "the grabbed point stays under the finger";
  input.FingerUp(1, {600, 1150});
  Run(kFrame);

  const float before = camera->size;
  input.FingerDown(1, {500, 1300});
  input.FingerDown(2, {700, 1300});
  Run(kFrame);
  input.FingerMoved(1, {400, 1300});
  input.FingerMoved(2, {800, 1300});
  Run(kFrame);
  // The gap between the fingers grows from 200 to 400 pixels, so the size shrinks by 200 times the
  // rate. The next spread, to 1240, asks for more than the range allows and stops at zoomOutMin.
  EXPECT_NEAR(camera->size, before - 200 * PinchForCamera::kPinchRate, 1e-4f) << "apart: closer";
  input.FingerMoved(1, {0, 1300});
  input.FingerMoved(2, {1240, 1300});
  Run(kFrame);
  EXPECT_FLOAT_EQ(camera->size, fit->zoomOutMin);
}

TEST_F(HillCamera, ATapOnTheHouseGlidesToItAndOpensTheMenuOnce) {
  camera->object().Translate({0, 5, 0});
  Run(kFrame);
  auto& tap = HouseMenuStatics().TapHouse;
  tap.Raise();
  // The glide is still under way after 0.5 s and over after 1.1 s, so the second tap falls inside
  // it.
  Run(0.5);
  EXPECT_TRUE(fit->moveToHouse);
  tap.Raise();  // ignored during the glide
  Run(0.6);
  EXPECT_FALSE(fit->moveToHouse);
  EXPECT_TRUE(menu->ActiveSelf());
  EXPECT_NEAR(Eye().y, 3, 0.4f);

  menu->SetActive(false);
  Object& panel = world.Create("panel");
  panel.Add<DisableHouse>();
  house->Add<HouseMenu>().Pressed();
  Run(1.5);
  EXPECT_FALSE(menu->ActiveSelf()) << "a panel that blocks the house is open";
  panel.SetActive(false);
  // Hiding the blocking panel must give the permission back, or the house would stay closed to
  // later taps.
  EXPECT_TRUE(HouseMenuStatics().allow_houseMenu);
}

TEST_F(HillCamera, TheSeedPanelAsksForTheWholeHill) {
  camera->size = fit->zoomOutMin;
  camera->object().Translate({0, 6, 0});
  Run(kFrame);
  SeedPanelStatics().SetCamera.Raise();
  EXPECT_FLOAT_EQ(camera->size, fit->zoomOutMax);
  EXPECT_NEAR(Eye().y, 3, 1e-4f);
}

TEST_F(HillCamera, RestModeHoldsTheCameraEvenOutOfBounds) {
  camera->object().SetPosition({40, 40, -10});
  Statics<BlackModeState>().blackMode = true;
  Run(0.5);
  // At x 40 the eye is far outside the hill, so an unchanged value shows that clamping is
  // suspended too. One frame after rest mode ends, the bounds apply again.
  EXPECT_FLOAT_EQ(Eye().x, 40);
  Statics<BlackModeState>().blackMode = false;
  Run(kFrame);
  EXPECT_FLOAT_EQ(Eye().y, Top());
}

TEST_F(HillCamera, AnUprightPhoneDriftsUpStoppingShortByDayAndReachingTheTopAtNight) {
  MoveBgStatics().treesHaveBeenPlanted = true;
  int missions = 0;
  HillLinks().showDailyMission = [&] { ++missions; };
  input.SetTilt({0, -1});
  TimeOnHillStatics().day = true;
  // The top of the view lies just short of a whole unit, so that a push past it changes the truncated height.
  camera->size = 11.01f;
  Run(30);
  EXPECT_GT(Eye().y, 3);
  // By day the drift ends 2 units below the top, here at 7.99, so the mission callback is not
  // reached.
  EXPECT_LE(Eye().y, Top() - 2 + 1e-3f);
  EXPECT_EQ(missions, 0);
  TimeOnHillStatics().day = false;
  Run(30);
  EXPECT_NEAR(Eye().y, Top(), 0.05f);
  EXPECT_EQ(missions, 1) << "once the truncated height changes past the top";
}

TEST(CameraClamp, AViewWiderThanThePictureKeepsToOneSide) {
  struct Case {
    float x, halfX, expected;
    bool tooWide;
  };
  // With half width 5 the eye may range from -5 + 5 = 0 to 6 - 5 = 1. With half width 6 the limits
  // cross, 1 on the left and 0 on the right, and the eye goes to the limit on its own side. A half
  // width of 5.5 fits exactly and already counts as too wide.
  for (const Case& c : {Case{0, 5, 0, false}, Case{-9, 5, 0, false}, Case{-9, 6, 1, true},
                        Case{9, 6, 0, true}, Case{0.5f, 5.5f, 0.5f, true}}) {
    const ClampResult clamped = ClampView(kHill, {c.x, 5}, c.halfX, 10, std::nullopt);
    EXPECT_EQ(clamped.x, c.expected) << c.x << " " << c.halfX;
    EXPECT_EQ(clamped.tooWide, c.tooWide) << c.x << " " << c.halfX;
  }
  EXPECT_FLOAT_EQ(ClampView(kHill, {-20, 5}, 3, 10, 1.1f).x, -5 * 1.1f + 3)
      << "wide screens widen the bounds";
  // When a scale is given, the right bound is also multiplied by 0.96, even at scale 1: 5.76 - 3 =
  // 2.76. Without a scale the bounds are used as they are.
  EXPECT_FLOAT_EQ(ClampView(kHill, {20, 5}, 3, 10, 1).x, 6 * 0.96f - 3);
  EXPECT_FLOAT_EQ(ClampView(kHill, {0, 50}, 3, 10, std::nullopt).y, 11);
}

}  // namespace
}  // namespace knoll::test
