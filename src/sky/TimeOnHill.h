#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "sky/DayPhase.h"

namespace knoll {

/// Day and night on the hill, by the device's local hour between the season's sunrise and sunset. It
/// publishes `day` and the two events, and switches the night layers, the stars and the glow of sunrise and
/// sunset.
class TimeOnHill : public Component {
 public:
  static constexpr double kCheckSeconds = 60;

  // Scene data: at least two night layers and the star field, each with a fade; the glow with a sprite.
  std::vector<Ref<Object>> nights;
  Ref<Object> star;
  Ref<Object> sunrise_set;
  SeasonHours sunrise_hour = kSunriseHours;
  SeasonHours sunset_hour = kSunsetHours;

  std::string today_timeOnHill;
  bool last_day = false;

  void Created() override;

  /// One evaluation of the hour.
  void DayOrNight();
  void Night();
  void NightOff();
  void StarsON();
  void SunriseOrSet();

 private:
  Routine TimeCheck();
  void Sunrise();
  void Sunset();
  void PlainDay();
  /// Shows the night layers at once, stopping at the first one already shown.
  void ShowNightsAtOnce();
  void StoreDay();
};

}  // namespace knoll
