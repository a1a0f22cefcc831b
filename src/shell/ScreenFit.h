#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "shell/PinchForCamera.h"

namespace knoll {

/// What the camera fit publishes for the run.
struct ScreenFitState {
  /// Screen height over width.
  float screenRate = 2;
  /// The tilt drift may run.
  bool allowGravity = true;
};

inline ScreenFitState& ScreenFitStatics() {
  return Statics<ScreenFitState>();
}

/// The camera's bounds: the corners of the background picture and the size beyond which it grows no wider.
struct CameraBounds {
  glm::vec2 leftDown{0, 0}, rightUp{0, 0};
};

/// Where the clamp puts the camera, and whether the view was as wide as the picture or wider.
struct ClampResult {
  float x, y;
  bool tooWide;
};

/// The camera of the hill: drag and pinch within the background picture, a slow drift with the tilt, the
/// glide to the house when it is tapped, and the daily-mission panel when the view is pushed past the top.
class ScreenFit : public PinchForCamera {
 public:
  static constexpr float kGlideRate = 4;
  static constexpr double kGlideSeconds = 1;

  // Scene data.
  Ref<Object> bg_leftDown, bg_rightUp, realHouse, menu;

  Ref<Object> house;
  float halfY = 0, halfX = 0, x = 0, y = 0;
  float gravitySpeed = 10;
  bool moveToHouse = false;
  float shiftScale = 1, shiftScale_a = 0, shiftScale_b = 1;
  glm::vec3 lastPosition{0, 0, 0};
  int dailymissionY = 0;
  glm::vec3 dir{0, 0, 0};

  void Created() override;

  /// The whole hill, with the house at its mark.
  void Farthest();
  void MoveToHouse();
  void FinishMoveToHouse();
  void ClampCamera();

 protected:
  void CameraStep() override;

 private:
  void FitCamera();
  void CameraGravity();
  CameraBounds Bounds() const;
  glm::vec2 HouseGap() const;

  Subscription onTapHouse_, onSetCamera_;
};

/// The clamp of a camera with those half sizes. On a wide screen seen closely the horizontal bounds widen
/// by `shift`: the left by shift, the right by shift × 0.96.
ClampResult ClampView(const CameraBounds& bounds, glm::vec2 camera, float halfX, float halfY,
                      std::optional<float> shift);

/// The drift of one frame from the tilt. Between the two vertical thresholds the previous frame's vertical
/// drift is kept, already scaled by its frame time, so that it dies away.
glm::vec3 DriftOf(glm::vec2 tilt, glm::vec3 previous, float frameTime);

/// The drift slowed and stopped near the right and top edges; at night it may reach the top.
glm::vec3 DriftNearEdges(glm::vec3 drift, glm::vec2 camera, const CameraBounds& bounds, float halfX,
                         float halfY, float gravitySpeed, bool day);

}  // namespace knoll
