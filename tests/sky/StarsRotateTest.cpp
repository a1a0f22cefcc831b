/*
 * Turns the star field by sidereal time and by a finger, and checks its mirror image in the water
 * and the table of river bands. HandTurn sends finger events through the main camera and reads the
 * field's rotation. Reflection runs two StarsRotate side by side, with a StarReflection that
 * carries the sky's visibility and colour over to the water's tile. Both fixtures start at a fixed
 * date and hour, while the table is parsed from text without a world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../shell/HillFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/GardenState.h"
#include "sky/ConstellationState.h"
#include "sky/RiverBands.h"
#include "sky/StarReflection.h"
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
    // Starts inactive, so that finding it active later proves AddConstellations placed it.
    constellations.SetActive(false);
    rotate = &field.Add<StarsRotate>();
    rotate->constellations = &constellations;
    Run(kFrame);
  }

  // Takes a place in world units to the device coordinates the input expects, by way of the main
  // camera, so a drag can be given in the units the turn is measured in.
  glm::vec2 Device(glm::vec2 at) {
    return ScreenOf(world).ToDevice(Camera::Main(world)->WorldToScreen({at, 0}));
  }
  /// A finger drags across the sky by `units` to the right.
  void Drag(float units) {
    const glm::vec2 from{0, 12};
    input.FingerDown(1, Device(from));
    Run(kFrame);
    // Ten even steps, a frame each, so the field sees a moving finger and not a jump. Negative
    // units drag to the left.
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
  // Read before any drag: the hand turn is measured from this angle.
  const float sidereal = rotate->Angle();
  EXPECT_TRUE(rotate->constellations->ActiveSelf()) << "the constellations are placed";
  Drag(0.4f);
  EXPECT_NEAR(Turn(), sidereal, 0.01f) << "within the dead zone nothing turns";
  // The first half unit is dead, so 1.5 units leave 1 unit, or 20 degrees.
  Drag(1.5f);
  EXPECT_NEAR(Turn(), sidereal - 20, 0.05f) << "a drag to the right lowers the angle";
  // 9.5 units beyond the dead zone would be 190 degrees, so the limit of 45 applies, whatever the
  // drag before left behind.
  Drag(-10);
  EXPECT_NEAR(Turn(), sidereal + 45, 0.05f);
}

TEST_F(HandTurn, TheHandTurnEndsTenSecondsAfterTodaysNoteAndTheSkyGoesBackAtTheNextUpdate) {
  rotate->AddConstellations();
  Drag(3);
  EXPECT_TRUE(rotate->manual);
  ConstellationStatics().complete = true;
  // Just past the ten seconds, and with the finger long lifted.
  Run(10.5);
  EXPECT_FALSE(rotate->manual);
  // The field is turned only at intervals, so it keeps the hand's angle until the next one. A
  // whole interval is sure to contain an update.
  Run(StarsRotate::kUpdateSeconds);
  EXPECT_NEAR(Turn(), rotate->Angle(), 0.2f) << "the sidereal angle again, give or take the last frame";
}

/// The field and its reflection in the water, each on its own turn.
class Reflection : public test::HillFixture {
 protected:
  Reflection() : HillFixture(*platform::DateTime::Make(2026, 4, 15, 23, 30)) {
    Object& skyField = world.Create("field");
    sky = &skyField.Add<StarsRotate>();
    skyPicture = &world.Create("stars", &skyField);
    skyPicture->Add<SpriteRenderer>();
    Object& waterField = world.Create("reflection");
    water = &waterField.Add<StarsRotate>();
    // This flag alone makes the second field turn the opposite way.
    water->reflet = true;
    Object& picture = world.Create("reflectedStars", &waterField);
    tile = &world.Create("tile", &picture).Add<SpriteRenderer>();
    auto& reflection = waterField.Add<StarReflection>();
    reflection.sky = skyPicture;
    reflection.picture = &picture;
    // The component's own tint, kept because the tile's colour is expected to be the sky's colour
    // times this.
    share = reflection.share;
    Run(kFrame);
  }

  static double Radians(float degrees) { return degrees * 3.14159265358979 / 180; }

  StarsRotate *sky = nullptr, *water = nullptr;
  Object* skyPicture = nullptr;
  SpriteRenderer* tile = nullptr;
  Color share;
};

TEST_F(Reflection, TurnsTheOtherWayAtTheSameRateAndShowsOnlyWhileTheSkyDoes) {
  for (int hour = 0; hour < 3; ++hour) {
    const double a = Radians(sky->object().LocalRotation()), b = Radians(water->object().LocalRotation());
    // Equal cosines and opposite sines mean opposite angles whatever the number of full turns: 10
    // and 350 degrees pass, where comparing the numbers would not.
    EXPECT_NEAR(std::cos(a), std::cos(b), 1e-4) << hour;
    EXPECT_NEAR(std::sin(a), -std::sin(b), 1e-4) << hour;
    Run(3600);
  }
  // Guards the loop above, which two fields that both stood still at zero would also pass.
  EXPECT_GT(std::abs(std::sin(Radians(sky->object().LocalRotation()))), 0.01) << "the sky has turned";

  skyPicture->SetActive(false);
  Run(kFrame);
  // Asked in the hierarchy, because it may be the parent picture and not the tile itself that is
  // switched off.
  EXPECT_FALSE(tile->object().ActiveInHierarchy()) << "by day nothing of the reflection is drawn";
  skyPicture->SetActive(true);
  skyPicture->Get<SpriteRenderer>()->color = Color::White().WithAlpha(0.6f);
  Run(kFrame);
  EXPECT_TRUE(tile->object().ActiveInHierarchy());
  EXPECT_EQ(tile->color, Color::White().WithAlpha(0.6f) * share) << "it fades with the sky";
}

TEST(RiverBandTable, ReadsWholeRectanglesAndSkipsTheRest) {
  // The header is passed over, and each bad row is dropped alone: the good row after three bad
  // ones is still read.
  const std::vector<RiverBand> bands = ParseRiverBands(
      "left,bottom,right,top\n"
      "-1.5,-4,2.25,-3.8\n"
      "1,2,x,3\n"      // not a number
      "3,-4,1,-3.8\n"  // no width
      "1,2,3\n"        // too short
      "0,-5,0.5,-4.8\n");
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].low, glm::vec2(-1.5f, -4));
  EXPECT_EQ(bands[0].high, glm::vec2(2.25f, -3.8f));
  EXPECT_EQ(bands[1].low, glm::vec2(0, -5));
  EXPECT_TRUE(ParseRiverBands("").empty());
}

}  // namespace
}  // namespace knoll
