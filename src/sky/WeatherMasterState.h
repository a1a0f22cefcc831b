#pragma once

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/World.h"

namespace knoll {

class WeatherMaster;
class Shower;

enum class Weather { sun = 0, cloud = 1, rain = 2, rainbow_mor = 3, rainbow_aft = 4 };

// Preference keys of the day's weather. The sky's lights clear the two snow dates when they melt the snow.
inline constexpr const char* kSaveTodayWeatherKey = "saveTodayWeather";
inline constexpr const char* kSnowDateKey = "snowdate";
inline constexpr const char* kSnowCoverDateKey = "snowcoverdate";
inline constexpr const char* kPetalDateKey = "petaldate";
inline constexpr const char* kRainLimitKey = "rainLimit";

/// Today's weather and its notices, as the sky publishes them for the whole run. Call `GoToSunny()` and
/// `LongerAllTreesLifeThenSave(days)` on `instance` (sky/WeatherMaster.h).
struct WeatherMasterState {
  Ref<WeatherMaster> instance;
  Weather today_weather = Weather::sun;
  /// Today's rain falls as petals or leaves; cleared when the hill's weather starts.
  bool petalday = false;
  /// A neighbour's visit brought a petal day; the next petal-day test takes it.
  bool internetpetal = false;
  /// The player's own hill had a petal day in this run.
  bool haveownpetal = false;
  /// 0 plain petals, 1 seven colours, 2 red and blue.
  int petal7color = 0;
  /// Snow lies on the hill today.
  bool snowCover = false;
  /// The clouds leave: the sky is clearing.
  Event<> CloudsGoAway;
  /// The day's rain stopped.
  Event<> RainStop;
  /// A cloudy day is shown: the ground in the sky can be planted.
  Event<> CloudyDay;
  /// Every tree and flower stays this many days longer.
  Event<int> LongerAllTreesLife;
};

inline WeatherMasterState& WeatherStatics() {
  return Statics<WeatherMasterState>();
}

/// The passing shower. Call `ManualRain()` on `instance` (sky/Shower.h); its `rainning` says whether a
/// shower is under way.
struct ShowerState {
  Ref<Shower> instance;
  /// The shower's clouds have arrived over a rain that is already falling: the drop pools start again.
  Event<> StartRain;
};

inline ShowerState& ShowerStatics() {
  return Statics<ShowerState>();
}

}  // namespace knoll
