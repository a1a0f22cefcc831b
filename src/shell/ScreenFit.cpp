/*
 * Moves and limits the hill camera. Each step runs the inherited drag and pinch, then either the
 * glide to the house or the tilt drift, and ends in the clamp, so whatever moved the view is held
 * to the bounds. The fit at creation derives the widest zoom from the screen's shape. The bounds
 * come from two scene objects, and the half sizes stored by the clamp serve the next frame's
 * drift.
 */
#include "shell/ScreenFit.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "garden/GardenState.h"
#include "shell/BlackModeState.h"
#include "shell/EntreSceneState.h"
#include "shell/HillLinks.h"
#include "shell/HouseMenu.h"
#include "shell/LowFirstClamp.h"
#include "shell/StopMoveCamera.h"
#include "sky/MoveBgState.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

constexpr float kCameraZ = -10;
constexpr float kHouseNear = 0.1f;
constexpr float kStill = 1e-10f;
// The bounds widen on a wide screen once the view is closer than the widest by this much.
constexpr float kWideScreenMax = 9.61f;
constexpr float kWidenBelowMax = 3;
constexpr float kMostWidening = 1.12f;
constexpr float kRightWidening = 0.96f;
constexpr float kFitMargin = 0.2f;
constexpr float kShrinkStep = 0.2f;

float SquaredXY(glm::vec3 v) {
  return v.x * v.x + v.y * v.y;
}

}  // namespace

ClampResult ClampView(const CameraBounds& bounds, glm::vec2 camera, float halfX, float halfY,
                      std::optional<float> shift) {
  float left = bounds.leftDown.x, right = bounds.rightUp.x;
  if (shift) {
    // Multiplying widens the view only while the left edge is negative and the right one positive:
    // with edges -10 and 10, a shift of 1.12 gives -11.2 and 10.752.
    left *= *shift;
    right *= *shift * kRightWidening;
  }
  return {ClampLowFirst(camera.x, left + halfX, right - halfX),
          ClampLowFirst(camera.y, bounds.leftDown.y + halfY, bounds.rightUp.y - halfY),
          bounds.leftDown.x + halfX >= bounds.rightUp.x - halfX};
}

glm::vec3 DriftOf(glm::vec2 tilt, glm::vec3 previous, float frameTime) {
  glm::vec3 drift = previous;
  drift.x = -tilt.x;
  const float ay = tilt.y;
  if (ay > -0.4f || ay < -0.9f) {
    // An upright phone (ay near -1) drifts the view up; one lying back or face down, down.
    if (ay < -0.9f) {
      // At -1 this gives 0.4, and it falls to 0 at -0.9, where the kept range begins.
      drift.y = (-10 * ay - 9) * 0.4f;
    } else if (ay > 0) {
      drift.y = -ay;
    } else {
      drift.y = ay * 0.6f;
    }
  }
  drift.z = 0;
  const float length = glm::length(drift);
  if (length > 1) drift = length > 1e-5f ? drift / length : glm::vec3(0);
  return drift * frameTime;
}

glm::vec3 DriftNearEdges(glm::vec3 drift, glm::vec2 camera, const CameraBounds& bounds, float halfX,
                         float halfY, float gravitySpeed, bool day) {
  if (drift.x > 0) {
    // Looks ahead by the same factor that CameraGravity moves by; leftward and downward drift is
    // left to the clamp.
    const float nx = camera.x + drift.x * gravitySpeed;
    const float edge = bounds.rightUp.x - halfX;
    if (nx > edge - 1.5f) {
      drift.x = 0;
    } else if (nx > edge - 2) {
      drift.x *= 0.5f;
    }
  }
  if (drift.y > 0) {
    const float ny = camera.y + drift.y * gravitySpeed;
    const float top = bounds.rightUp.y - halfY;
    // With the top at 20, a look-ahead of 18.5 stops the drift by day but halves it at night; one
    // of 11 scales it by 0.8.
    if (day && ny > top - 2) {
      drift.y = 0;
    } else if (ny > top - 8) {
      drift.y *= 0.5f;
    } else if (ny > top - 10) {
      drift.y *= 0.8f;
    }
  }
  return drift;
}

void ScreenFit::Created() {
  const glm::vec2 screen = ScreenOf(world()).Size();
  // FitCamera below needs this rate and the house mark, so both are set first.
  ScreenFitStatics().screenRate = screen.y / screen.x;
  house = object().FindChild("housePosition");
  onTapHouse_ = HouseMenuStatics().TapHouse.Subscribe([this] { MoveToHouse(); });
  onSetCamera_ = SeedPanelStatics().SetCamera.Subscribe([this] { Farthest(); });
  FitCamera();
}

CameraBounds ScreenFit::Bounds() const {
  CameraBounds bounds;
  if (bg_leftDown) bounds.leftDown = glm::vec2(bg_leftDown->Position());
  if (bg_rightUp) bounds.rightUp = glm::vec2(bg_rightUp->Position());
  return bounds;
}

glm::vec2 ScreenFit::HouseGap() const {
  if (!realHouse || !house) return {0, 0};
  return glm::vec2(realHouse->Position() - house->Position());
}

void ScreenFit::FitCamera() {
  const CameraBounds bounds = Bounds();
  // The size is half the view's height: at rate 2 a picture 10 wide gives 9.8, a view 9.8 wide.
  zoomOutMax = ScreenFitStatics().screenRate * 0.5f * (bounds.rightUp.x - bounds.leftDown.x) - kFitMargin;
  Farthest();
  // A line through 1 at zoomOutMax and 1.12 at zoomOutMin, worked out after Farthest because its
  // clamps may lower zoomOutMax.
  shiftScale_a = (kMostWidening - 1) / (zoomOutMin - zoomOutMax);
  shiftScale_b = 1 - zoomOutMax * shiftScale_a;
}

void ScreenFit::Farthest() {
  // The mark is a child of this object, so moving by the gap lays it on the real house.
  object().Translate(glm::vec3(HouseGap(), 0));
  if (Camera* camera = Cam()) camera->size = zoomOutMax;
  ClampCamera();
  ClampCamera();
}

void ScreenFit::CameraStep() {
  if (Statics<BlackModeState>().blackMode) return;
  PinchForCamera::CameraStep();
  if (moveToHouse) {
    const glm::vec2 gap = HouseGap();
    if (glm::dot(gap, gap) < kHouseNear) FinishMoveToHouse();
    // Each frame covers a share of the gap left, 8 percent at 0.02 seconds, so the glide eases
    // out.
    object().Translate(glm::vec3(gap * kGlideRate * static_cast<float>(world().Time().delta), 0));
  } else {
    CameraGravity();
  }
  ClampCamera();
  if (moveToHouse) {
    // Ends the glide when the clamp holds the view before the mark can reach the house.
    if (SquaredXY(object().Position() - lastPosition) < kStill) FinishMoveToHouse();
    lastPosition = object().Position();
  }
}

void ScreenFit::MoveToHouse() {
  if (moveToHouse) return;
  moveToHouse = true;
  Later("FinishMoveToHouse", kGlideSeconds, [this] { FinishMoveToHouse(); });
}

void ScreenFit::FinishMoveToHouse() {
  // A timer that fires after an early end finds no glide and leaves the menu alone.
  if (!moveToHouse) return;
  moveToHouse = false;
  if (menu) menu->SetActive(true);
}

void ScreenFit::ClampCamera() {
  Camera* camera = Cam();
  if (!camera) return;
  const CameraBounds bounds = Bounds();
  halfY = camera->size;
  halfX = halfY / ScreenFitStatics().screenRate;
  const glm::vec3 here = object().Position();
  // The daily missions open when the view reaches past the top of the picture, before the clamp holds it.
  const int height = static_cast<int>(here.y);
  const auto& showMission = HillLinks().showDailyMission;
  // Whole heights are compared, so a view held at one height past the top does not open the panel
  // every frame.
  if (height != dailymissionY && showMission && !EntreStatics().neighbor && here.y > bounds.rightUp.y - halfY)
    showMission();
  dailymissionY = height;

  std::optional<float> shift;
  if (zoomOutMax > kWideScreenMax && camera->size < zoomOutMax - kWidenBelowMax) {
    shiftScale = std::clamp(camera->size * shiftScale_a + shiftScale_b, 1.0f, kMostWidening);
    shift = shiftScale;
  }
  const ClampResult clamped = ClampView(bounds, glm::vec2(here), halfX, halfY, shift);
  x = clamped.x;
  y = clamped.y;
  object().SetPosition({x, y, kCameraZ});
  // Only the limit shrinks here, one step per clamp; the camera's size is not touched.
  if (clamped.tooWide) zoomOutMax -= kShrinkStep;
}

void ScreenFit::CameraGravity() {
  InputSystem* input = InputSystem::Of(world());
  if (!input || !ScreenFitStatics().allowGravity || !MoveBgStatics().treesHaveBeenPlanted ||
      StopMoveCameraStatics().menusOn || input->PointerHeld())
    return;
  const glm::vec2 tilt = input->Tilt();
  if (std::abs(tilt.x) + std::abs(tilt.y) < 0.2f) return;
  dir = DriftOf(tilt, dir, static_cast<float>(world().Time().delta));
  dir = DriftNearEdges(dir, glm::vec2(object().Position()), Bounds(), halfX, halfY, gravitySpeed,
                       TimeOnHillStatics().day);
  object().Translate(dir * gravitySpeed);
}

}  // namespace knoll
