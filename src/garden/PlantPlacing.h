#pragma once

#include "platform/store/DateTime.h"

namespace knoll {

class Object;
class SpriteRenderer;

/// Puts a plant under the scene object named after its sorting layer and draws it there: lower plants stand
/// in front of higher ones, and each picture below it keeps its order relative to the plant's own.
void PutOnLayer(Object& plant, SpriteRenderer* own, int layerValue);

/// The time plants age by: the last trusted time while time is not trusted, so that moving the device clock
/// neither ages nor rejuvenates them.
platform::DateTime AgeingNow();

}  // namespace knoll
