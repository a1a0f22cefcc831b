#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/World.h"

namespace knoll {

enum class Weather { sun = 0, cloud = 1, rain = 2, rainbow_mor = 3, rainbow_aft = 4 };

/// Today's weather and its notices, as the sky publishes them.
struct WeatherMasterState {
  Weather today_weather = Weather::sun;
  bool petalday = false;
  /// The colours of a petal day; 2 is the red and blue of the jacaranda and the flame tree.
  int petal7color = 0;
  bool snowCover = false;
  /// The weather's own calls, there while the hill's weather runs: end rain or clouds; lengthen every tree
  /// and flower by some days and save them.
  std::function<void()> GoToSunny;
  std::function<void(double days)> LongerAllTreesLifeThenSave;
  Event<> CloudyDay;
  Event<> CloudsGoAway;
  Event<double> LongerAllTreesLife;
};

/// The shower of the hill: whether one is under way, and the call that starts one or lengthens it.
struct ShowerState {
  bool rainning = false;
  std::function<void()> ManualRain;
};

inline WeatherMasterState& WeatherStatics() {
  return Statics<WeatherMasterState>();
}

}  // namespace knoll
