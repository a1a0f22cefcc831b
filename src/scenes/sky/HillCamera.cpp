#include "scenes/sky/HillCamera.h"

#include "engine/World.h"
#include "shell/ScreenFit.h"
#include "shell/Slide.h"

namespace knoll {
namespace {

// The corners of the picture that the view keeps within; the paint runs a little further for close views.
constexpr glm::vec3 kLeftDown{-5, -10.5f, 0};
constexpr glm::vec3 kRightUp{6, 21, 0};
// Where the house stands in the view: a little below its middle, with the sky above it.
constexpr glm::vec3 kHouseMark{0, -4.4f, 0};

}  // namespace

void BuildCamera(World& world, Object& camera, Object& houseMiddle, Object* houseMenu) {
  World::Batch batch(world);
  Object& leftDown = world.Create("bg_leftDown");
  leftDown.SetLocalPosition(kLeftDown);
  Object& rightUp = world.Create("bg_rightUp");
  rightUp.SetLocalPosition(kRightUp);
  Object& middle = world.Create("housePosition", &camera);
  middle.SetLocalPosition(kHouseMark);

  auto& fit = camera.Add<ScreenFit>();
  fit.bg_leftDown = &leftDown;
  fit.bg_rightUp = &rightUp;
  fit.realHouse = &houseMiddle;
  fit.menu = houseMenu;
  camera.Add<Slide>();
}

}  // namespace knoll
