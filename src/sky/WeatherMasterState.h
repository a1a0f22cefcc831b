#pragma once

#include "engine/Event.h"
#include "engine/World.h"

namespace knoll {

enum class Weather { sun = 0, cloud = 1, rain = 2, rainbow_mor = 3, rainbow_aft = 4 };

/// Today's weather and its notices, as the sky publishes them.
struct WeatherMasterState {
  Weather today_weather = Weather::sun;
  Event<> CloudyDay;
  Event<> CloudsGoAway;
  /// The day's rain has stopped.
  Event<> RainStop;
  Event<double> LongerAllTreesLife;
};

inline WeatherMasterState& WeatherStatics() {
  return Statics<WeatherMasterState>();
}

}  // namespace knoll
