#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "sky/WeatherMasterState.h"
#include "sky/WeatherRules.h"

namespace knoll {

/// The hill's weather of the day. It waits for the day's six species, decides the weather from the entry
/// saved today, the server's number or the species, shows it with its sounds, stops the rain at its hour
/// and brings a rainbow after it in the morning and afternoon windows.
class WeatherMaster : public Component {
 public:
  static constexpr int kSpeciesFrames = 100;
  static constexpr double kRainCheckSeconds = 66;
  static constexpr double kRainbowCheckSeconds = 60;

  // Developer switch: the weather is `testW` at once, without the server's data.
  bool test = false;
  Weather testW = Weather::rain;

  int stopRainTime = 20;

  // Scene data: what rain and cloud days switch on, the rainbow (with a fade) and where a morning rainbow
  // stands, and the clip names under "Music/", the ambiences one a season from spring to winter.
  std::vector<Ref<Object>> rain;
  std::vector<Ref<Object>> cloud;
  Ref<Object> rainbow;
  glm::vec3 rainbow_dayPos{0, 0, 0};
  std::vector<std::string> rainsAudio;
  std::vector<std::string> sun_day_bird_insect_etc;
  std::vector<std::string> sun_night_bird_insect_etc;
  std::vector<std::string> rain_day_bird_insect_etc;
  std::vector<std::string> rain_night_bird_insect_etc;
  std::string springBeesAudio;
  std::string springFrogAudio;
  std::string thunder;

  std::vector<int> weatherNumber{1};
  std::string saveTodayWeather;
  bool moringRainbow = false;
  bool afternoonRainbow = false;
  std::string snowdate;

  void Started() override;

  /// Ends rain or clouds: a rain that stops may leave a rainbow; the clearing is saved for today.
  void GoToSunny();
  /// Every tree and flower stays `days` longer, the lists are saved and the player is told.
  void LongerAllTreesLifeThenSave(int days);

  /// The clips "Music/" + name, in order; an empty name leaves an empty slot.
  static std::vector<std::string> GetAudio(const std::vector<std::string>& names);
  /// The clip at `number`, held to the first and last; none for an empty list.
  static std::string ChooseAudioClip(const std::vector<std::string>& clips, int number);

 private:
  Routine StartWeather();
  /// Decides today's weather and starts its rain; returns the digit for the petal-day test.
  void WhatWeather();
  void RainOfTheDay(int digit);
  void BeWeather();
  Routine WaitUntilRainStop();
  void MorningOrNightRainbow();
  bool AllowRainbow();
  void Rainbow();
  Routine RainbowCheck();
  void RainbowGone();
  void IdIsPetalDay(int digit);
  void Have7Color();
  Routine ShowerDay();
  /// Stores today's weather as the saved entry.
  void SaveWeather(Weather weather);
};

/// Today as the weather's saved entry names it.
std::string WeatherToday();

}  // namespace knoll
