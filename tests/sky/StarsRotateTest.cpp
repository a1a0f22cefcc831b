#include <gtest/gtest.h>

#include "../shell/HillFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "garden/GardenState.h"
#include "sky/ConstellationState.h"
#include "sky/StarsRotate.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

/// The star field over a night hill with the seed panel open, under a camera that sees the whole hill.
class HandTurn : public test::HillFixture {
 protected:
  HandTurn() : HillFixture(*platform::DateTime::Make(2026, 4, 15, 23, 30)) {
    Object& camera = world.Create("camera");
    camera.SetLocalPosition({0.5f, 5.25f, -10});
    camera.Add<Camera>().size = 15.75f;
    TimeOnHillStatics().day = false;
    SeedPanelStatics().seedTime = true;
    Object& field = world.Create("field");
    Object& constellations = world.Create("constellations", &field);
    constellations.SetActive(false);
    rotate = &field.Add<StarsRotate>();
    rotate->constellations = &constellations;
    Run(kFrame);
  }

  glm::vec2 Device(glm::vec2 at) {
    return ScreenOf(world).ToDevice(Camera::Main(world)->WorldToScreen({at, 0}));
  }
  /// A finger drags across the sky by `units` to the right.
  void Drag(float units) {
    const glm::vec2 from{0, 12};
    input.FingerDown(1, Device(from));
    Run(kFrame);
    for (int i = 1; i <= 10; ++i) {
      input.FingerMoved(1, Device(from + glm::vec2(units * static_cast<float>(i) / 10, 0)));
      Run(kFrame);
    }
    input.FingerUp(1, Device(from + glm::vec2(units, 0)));
    Run(kFrame);
  }
  float Turn() const { return rotate->object().LocalRotation(); }

  StarsRotate* rotate = nullptr;
};

TEST_F(HandTurn, ADragTurnsTheSkyTwentyDegreesAUnitBeyondHalfAUnitAndNoFurtherThanFortyFive) {
  rotate->AddConstellations();
  const float sidereal = rotate->Angle();
  EXPECT_TRUE(rotate->constellations->ActiveSelf()) << "the constellations are placed";
  Drag(0.4f);
  EXPECT_NEAR(Turn(), sidereal, 0.01f) << "within the dead zone nothing turns";
  Drag(1.5f);
  EXPECT_NEAR(Turn(), sidereal - 20, 0.05f) << "a drag to the right lowers the angle";
  Drag(-10);
  EXPECT_NEAR(Turn(), sidereal + 45, 0.05f);
}

TEST_F(HandTurn, TheHandTurnEndsTenSecondsAfterTodaysNoteAndTheSkyGoesBackAtTheNextUpdate) {
  rotate->AddConstellations();
  Drag(3);
  EXPECT_TRUE(rotate->manual);
  ConstellationStatics().complete = true;
  Run(10.5);
  EXPECT_FALSE(rotate->manual);
  Run(StarsRotate::kUpdateSeconds);
  EXPECT_NEAR(Turn(), rotate->Angle(), 0.2f) << "the sidereal angle again, give or take the last frame";
}

}  // namespace
}  // namespace knoll
