/*
 * Checks the festival dates and the parallax of the background, first as plain arithmetic and then
 * in a small world with a camera and two layers. There each layer follows the camera's pan by its
 * place in the list, once the shared state says that the trees are planted.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "sky/ChunjiePicture.h"
#include "sky/MoveBg.h"
#include "sky/MoveBgState.h"

namespace knoll::test {
namespace {

using platform::DateTime;

TEST(Festival, FifteenDaysFromTheSpringFestival) {
  struct Case {
    int year, month, day;
    bool in;
  };
  // In 2024 the first day is 10 February and the fifteenth is the 24th, which still counts at six
  // in the evening; the 25th does not.
  for (const Case& c : {Case{2024, 2, 10, true}, Case{2024, 2, 24, true}, Case{2024, 2, 25, false},
                        Case{2024, 2, 9, false}, Case{2023, 1, 22, true}, Case{2050, 2, 10, true},
                        Case{2050, 2, 18, false}, Case{2022, 2, 3, false}, Case{2049, 3, 1, false}})
    EXPECT_EQ(InFestival(*DateTime::Make(c.year, c.month, c.day, 18)), c.in)
        << c.year << "-" << c.month << "-" << c.day;
}

TEST(Parallax, FurtherLayersFollowMoreOfThePan) {
  EXPECT_NEAR(ReductionForScreen(1.25f, 0.5625f), 1.027f, 0.001f);
  EXPECT_FLOAT_EQ(ReductionForScreen(1.25f, MoveBg::kReferenceRatio), 1.25f);
  const glm::vec3 origin{0, 0, 0};
  EXPECT_FLOAT_EQ(ParallaxTarget(origin, origin, {1, 0}, 1.25f, 0, 4).x, 1);
  // Sideways a layer goes the pan times its index times the reduction, plus one: 2 * 1.25 + 1 =
  // 3.5. In the held case below 29 + 5 * 2.25 = 40.25 is cut to 30, and the depth stays as it was.
  EXPECT_FLOAT_EQ(ParallaxTarget(origin, origin, {1, 0}, 1.25f, 2, 4).x, 3.5f);
  // Upward: the first layers follow the camera, the last two move against it less.
  EXPECT_FLOAT_EQ(ParallaxTarget(origin, origin, {0, 1}, 1.25f, 0, 4).y, 0.25f * 1.25f + 0.2f);
  EXPECT_FLOAT_EQ(ParallaxTarget(origin, origin, {0, 1}, 1.25f, 3, 4).y, (3 * 1.25f - 1) * 0.8f);
  EXPECT_FLOAT_EQ(ParallaxTarget({29, 0, 2}, origin, {5, 0}, 1.25f, 1, 4).x, 30) << "held within 30";
  EXPECT_FLOAT_EQ(ParallaxTarget({29, 0, 2}, origin, {5, 0}, 1.25f, 1, 4).z, 2);
}

TEST(Parallax, ALayerMovesATenthOfTheWayEachFrameOnceTheTreesArePlaced) {
  World world;
  ScreenOf(world) = Screen{1242, 2688};
  Object& cam = world.Create("Main Camera");
  cam.Add<Camera>();
  Object& near = world.Create("near");
  Object& far = world.Create("far");
  {
    World::Batch batch(world);
    // The layers are assigned inside the batch, before the component wakes.
    world.Create("ridges").Add<MoveBg>().backgrounds = {&near, &far};
  }
  world.Frame(0.02);
  cam.Translate({1, 0, 0});
  world.Frame(0.02);
  EXPECT_FLOAT_EQ(near.Position().x, 0) << "nothing moves before the trees are placed";
  // The camera moved a frame ago, yet its pan is not lost: it is applied in the first frame after
  // the trees are planted.
  MoveBgStatics().treesHaveBeenPlanted = true;
  world.Frame(0.02);
  EXPECT_FLOAT_EQ(near.Position().x, 0.1f);
  EXPECT_FLOAT_EQ(far.Position().x, 0.1f * (1.25f + 1));
  world.Frame(0.02);
  EXPECT_FLOAT_EQ(near.Position().x, 0.1f) << "a still camera moves nothing";
}

}  // namespace
}  // namespace knoll::test
