#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/render/Color.h"

namespace knoll {

class SpriteRenderer;

/// A sprite that takes a night colour and gives it back with the sunrise: the part that the plain night tint
/// and the fire cloud share. The fades themselves are each one's own.
class SkyTint : public Component {
 public:
  static constexpr double kProtectSeconds = 100;

  void Started() override;

  /// The colour the sprite takes at night.
  virtual Color NightColor() const = 0;
  virtual void SunRise() = 0;
  virtual void SunSet() = 0;
  /// Clouds went away: the fade takes the sprite's present colour and every tint routine stops.
  void SetAutoFadeColorCorrect();
  bool Running() const { return fi || fadeout; }

  SpriteRenderer* sprite = nullptr;
  Color originColor;
  /// A sunset fade runs; a sunrise fade runs.
  bool fi = false;
  bool fadeout = false;

 protected:
  /// Sets the sprite and, when the object has a fade, the colour that fade keeps.
  void SnapTo(Color colour);
  Routine DayToNightProtect();
  /// Whether the protection starts after the subscriptions rather than before.
  virtual bool ProtectLate() const { return false; }

 private:
  void TurnedQuietly();

  Subscription onSunRise_, onSunSet_, onCloudsGone_, onQuiet_;
};

/// The sum of squared channel differences lies below 1e-10.
bool SameColor(const Color& a, const Color& b);

}  // namespace knoll
