/*
 * Leans the card image on one shared notice and sets it upright on the other, a few frames at a
 * time. The sign of actual_angle tells which way the card stands, so Incline starts from upright
 * and Erect from a lean.
 */
#include "collection/CardRotate.h"

#include <algorithm>

#include "engine/Object.h"

namespace knoll {
namespace {

constexpr float kAnglePerStep = 5;
constexpr int kTurnFrames = 5;
constexpr float kDegreesPerUnit = 15.0f / 5.0f;

}  // namespace

void CardRotate::Created() {
  rotate_ = CardRotateStatics().Rotate.Subscribe([this] { Incline(); });
  back_ = CardRotateStatics().RotateBack.Subscribe([this] { Erect(); });
  originQ = object().LocalRotation();
}

void CardRotate::Activated() {
  Erect();
}

void CardRotate::Destroyed() {
  // The handlers hold this object, while the notices last for the whole run.
  rotate_.Reset();
  back_.Reset();
}

void CardRotate::CallRotate() {
  CardRotateStatics().Rotate.Raise();
}

void CardRotate::CallRotateBack() {
  CardRotateStatics().RotateBack.Raise();
}

void CardRotate::Incline() {
  if (actual_angle >= 0 && IsActive()) StartRoutine(RotateTo(-kAngle));
}

void CardRotate::Erect() {
  if (actual_angle < 0 && IsActive()) StartRoutine(RotateTo(kAngle));
}

Routine CardRotate::RotateTo(float angle) {
  co_await NextFrame();
  co_await NextFrame();
  actual_angle += angle < 0 ? -kAnglePerStep : kAnglePerStep;
  for (int x = 0; x < kTurnFrames && IsActive(); ++x) {
    // The shares are 0, 0.4, 0.8, 1 and 1, 3.2 in all, so an angle of 2 turns the image by 3.2 * 2
    // * 3 = 19.2 degrees. The way back adds the same amount with the other sign.
    const float share = std::min(1.0f, 2.0f * static_cast<float>(x) / kTurnFrames);
    object().SetLocalRotation(object().LocalRotation() + share * angle * kDegreesPerUnit);
    co_await NextFrame();
  }
}

}  // namespace knoll
