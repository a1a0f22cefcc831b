#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "platform/store/DateTime.h"

namespace knoll {

/// Turns the star field about the pole at the sidereal rate of the device clock, and at night, once a star
/// light has been used, lets the player turn it by hand within 45 degrees either way while the seed panel
/// is open.
class StarsRotate : public Component {
 public:
  static constexpr double kUpdateSeconds = 60;
  static constexpr float kHandLimit = 45;
  static constexpr float kDegreesPerUnit = 20;
  static constexpr float kDeadZone = 0.5f;
  static constexpr double kEndAfterNote = 10;

  /// Scene data: the template of the constellations, placed once at the first star light of a night.
  Ref<Object> constellations;
  bool have_constellations = false;
  /// This is the field's reflection in the water, which turns the other way.
  bool reflet = false;
  /// The epoch of the turn, on the device's clock: the painted sky stands as it did then.
  platform::DateTime start = *platform::DateTime::Make(2020, 1, 25, 22, 32);
  /// Degrees a minute: 360 in one sidereal day of 1436.07 minutes.
  float speed = 0.25068444f;
  bool manual = false;
  float lastAngle = 0;

  void Started() override;
  void Destroyed() override;

  void AddConstellations();
  void StopManual();

  /// The sidereal turn now.
  float Angle() const;

 private:
  Routine Updating();
  Routine HandRotation();
  /// One frame of the drag while the seed panel is open.
  void Drag(float low, float high, float& current);

  glm::vec2 dragStart_{0, 0};
};

}  // namespace knoll
