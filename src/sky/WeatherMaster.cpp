/*
 * Decides the day's weather when the hill starts, shows it, and leads it through rain, rainbow and
 * sun. Started sets the defaults, StartWeather waits for the day's species, WhatWeather chooses
 * and BeWeather switches on objects and sounds. Rain ends in GoToSunny, which may raise a rainbow
 * that RainbowCheck later takes away. The current weather lives in WeatherMasterState, shared with
 * the sky sign, and the outcome after the rain is saved with its date so that a restart does not
 * replay it.
 */
#include "sky/WeatherMaster.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Services.h"
#include "engine/World.h"
#include "garden/FlowerMasterState.h"
#include "garden/GardenState.h"
#include "garden/TreeSelf.h"
#include "neighbours/SaveCloudMasterState.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "server/GetDataFromServer.h"
#include "shell/AutoFade.h"
#include "shell/BasicMethod.h"
#include "shell/BgSounds.h"
#include "shell/EntreSceneState.h"
#include "shell/SoundMaster.h"
#include "shell/Tip_Disposable.h"
#include "shell/WeatherSound.h"
#include "sky/Shower.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

constexpr std::size_t kSpeciesOfTheDay = 6;
constexpr double kSunnyShowDelay = 0.5;
constexpr double kStopNowDelay = 10;
constexpr double kRainbowFirstWait = 2;
constexpr int kRainbowChanceDays = 366;  // a draw of 0..365 days
constexpr int kBigTreesForBees = 10;
constexpr float kThunderVolume = 0.5f;

// The shower day's draws, in seconds of game time; each upper bound is excluded.
constexpr int kShowerFirstLow = 10, kShowerFirstHigh = 100;
constexpr int kShowerAgainLow = 500, kShowerAgainHigh = 1000;
constexpr int kEveningLow = 100, kEveningHigh = 1000;
constexpr int kShowerFrom = 13, kShowerUntil = 15, kEveningFrom = 20;
constexpr int kEveningDraws = 10, kEveningQuiet = 6;

const char* WeatherName(Weather weather) {
  switch (weather) {
    case Weather::sun:
      return "sun";
    case Weather::cloud:
      return "cloud";
    case Weather::rain:
      return "rain";
    case Weather::rainbow_mor:
      return "rainbow_mor";
    case Weather::rainbow_aft:
      return "rainbow_aft";
  }
  // Reached by a value outside the enumerators, such as one cast from an integer.
  return "sun";
}

int LocalHour() {
  return Platform().clock->LocalNow().Hour();
}

Season TheSeason() {
  return EntreStatics().my_season;
}

/// The revered tree is still on the hill: the oldest tree's record is one of the planted trees.
bool OldestTreeStays() {
  const TreeMasterState& trees = TreeStatics();
  return trees.oldestTree && std::find(trees.all_my_trees.begin(), trees.all_my_trees.end(),
                                       trees.oldestTree) != trees.all_my_trees.end();
}

}  // namespace

std::string WeatherToday() {
  return BasicMethod::DateToString(Platform().clock->LocalNow());
}

void WeatherMaster::Started() {
  WeatherMasterState& weather = WeatherStatics();
  if (weather.instance) {
    platform::Log("天气多余！！！！！！");
  } else {
    weather.instance = this;
  }
  // The default end of rain is the whole hour before sunset: both 18 and 18.5 give 17. It needs
  // the season's sunset, which TimeOnHill writes in Created, and holds unless the species decide
  // the weather.
  stopRainTime = static_cast<int>(TimeOnHillStatics().sunset) - 1;

  // Snow cover is decided anew for every hill, so that a run that outlasts the day does not keep it.
  platform::PreferenceStore& prefs = *Platform().prefs;
  const platform::DateTime today = EntreStatics().lastRealTime;
  snowdate = prefs.GetString(kSnowDateKey);
  const std::string coverDate = prefs.GetString(kSnowCoverDateKey, "0");
  weather.snowCover = SnowCoverToday(TheSeason(), today, coverDate, snowdate);
  if (weather.snowCover && coverDate != BasicMethod::DateToString(today))
    prefs.SetString(kSnowCoverDateKey, BasicMethod::DateToString(today));
  // The state outlives the hill, so an earlier petal day is cleared before the weather routine can
  // set a new one.
  weather.petalday = false;
  StartRoutine(StartWeather());
}

Routine WeatherMaster::StartWeather() {
  if (!test) {
    // Each call also copies the list into weatherNumber, so after a successful call the species
    // are ready for SpeciesSum.
    auto fits = [this] {
      const auto& species = ServerStatics().sixTreeSpecies;
      if (species) weatherNumber = *species;
      return species && species->size() == kSpeciesOfTheDay;
    };
    co_await NextFrame();
    for (int frame = 0; !fits() && frame < kSpeciesFrames; ++frame) co_await NextFrame();
    // Asked again because the loop also ends when its frames run out. Without the six species the
    // routine stops before WhatWeather, and a saved weather is not read either.
    if (!fits()) {
      platform::Log("无网络天气");
      co_return;
    }
    saveTodayWeather = Platform().prefs->GetString(kSaveTodayWeatherKey);
  }
  WhatWeather();
  // Tested after WhatWeather, which may already have turned a rain past its stop hour into sun.
  if (WeatherStatics().today_weather != Weather::sun) {
    BeWeather();
  } else {
    Later("BeWeather", kSunnyShowDelay, [this] { BeWeather(); });
  }
}

// The first source that answers wins: the test setting, today's saved weather, the server's, then
// the sum of the species. The last one alone brings a stop hour, a digit, a shower day or a snow
// day.
void WeatherMaster::WhatWeather() {
  platform::Log("今天啥天气？");
  WeatherMasterState& state = WeatherStatics();
  int digit = 0;
  if (test) {
    state.today_weather = testW;
  } else if (const auto saved = SavedWeather(saveTodayWeather, WeatherToday())) {
    state.today_weather = *saved;
    platform::Log(fmt::format("读取今日天气！ {}", static_cast<int>(*saved)));
    if (*saved == Weather::rainbow_aft) {
      // The flag goes first because Rainbow asks AllowRainbow, which reads it. As the weather is
      // not rain here, Rainbow shows the arc again without saving or granting the trees another
      // day.
      afternoonRainbow = true;
      Rainbow();
    } else if (*saved == Weather::rainbow_mor) {
      moringRainbow = true;
      Rainbow();
    }
  } else if (const auto server = ServerWeather(ServerStatics().weatherNum)) {
    state.today_weather = *server;
    platform::Log(fmt::format("网络控制天气{}", WeatherName(*server)));
  } else {
    const SpeciesWeather decided =
        WeatherOfSpecies(SpeciesSum(weatherNumber), TheSeason(), EntreStatics().lastRealTime.Month());
    state.today_weather = decided.weather;
    stopRainTime = decided.stopHour;
    digit = decided.digit;
    if (decided.showerDay) {
      platform::Log("阵雨天气");
      StartRoutine(ShowerDay());
    }
    if (decided.snowDay)
      Platform().prefs->SetString(kSnowDateKey, BasicMethod::DateToString(EntreStatics().lastRealTime));
    platform::Log(fmt::format("今日天气：{}", WeatherName(decided.weather)));
  }
  // The digit is still 0 when the rain came from another source than the species.
  if (state.today_weather == Weather::rain) RainOfTheDay(digit);
}

void WeatherMaster::RainOfTheDay(int digit) {
  const Season season = TheSeason();
  if (season == Season::spring || season == Season::autume) IdIsPetalDay(digit);
  platform::Log(fmt::format("雨停时间：{}", stopRainTime));
  if (TimeOnHillStatics().day && season == Season::spring && !springFrogAudio.empty())
    if (WeatherSound* sound = Statics<WeatherSoundState>().instance.get())
      sound->PlayAudioForever(GetAudio({springFrogAudio}));
  const int hour = LocalHour();
  // With a stop hour of 17, opening the hill at 18 gives sun at once, with no event, rainbow or
  // save; opening at 17 ends the rain after ten seconds, and at 9 a routine waits for the hour.
  if (hour > stopRainTime) {
    WeatherStatics().today_weather = Weather::sun;
  } else if (hour == stopRainTime) {
    Later("GoToSunny", kStopNowDelay, [this] { GoToSunny(); });
  } else {
    StartRoutine(WaitUntilRainStop());
  }
}

Routine WeatherMaster::WaitUntilRainStop() {
  while (LocalHour() < stopRainTime) co_await RealSeconds(kRainCheckSeconds);
  GoToSunny();
}

void WeatherMaster::BeWeather() {
  WeatherMasterState& state = WeatherStatics();
  const Season season = TheSeason();
  const bool raining = state.today_weather == Weather::rain;
  if (raining) {
    for (const Ref<Object>& object : rain)
      if (object) object->SetActive(true);
    // These cases mute the rain sounds alone; the rain objects above are shown regardless.
    const bool quiet =
        Platform().prefs->GetFloat(kRainLimitKey, 1) <= 0 || season == Season::winter || state.petalday;
    if (!quiet)
      if (WeatherSound* sound = Statics<WeatherSoundState>().instance.get())
        sound->PlayRainSounds(GetAudio(rainsAudio));
  } else if (state.today_weather == Weather::cloud) {
    for (const Ref<Object>& object : cloud)
      if (object) object->SetActive(true);
    state.CloudyDay.Raise();
  } else if (state.today_weather == Weather::sun) {
    if (!springBeesAudio.empty() && TimeOnHillStatics().day && season == Season::spring &&
        TreeStatics().bigTree > kBigTreesForBees)
      if (WeatherSound* sound = Statics<WeatherSoundState>().instance.get())
        sound->PlayAudioForever(GetAudio({springBeesAudio}));
  }
  if (BgSounds* ambience = Statics<BgSoundsState>().instance.get()) {
    // Seasons count from 1 and clip lists from 0; ChooseAudioClip clamps the index for lists
    // shorter than the year.
    const int index = static_cast<int>(season) - 1;
    ambience->PlaySounds(
        ChooseAudioClip(GetAudio(raining ? rain_day_bird_insect_etc : sun_day_bird_insect_etc), index), true);
    ambience->PlaySounds(
        ChooseAudioClip(GetAudio(raining ? rain_night_bird_insect_etc : sun_night_bird_insect_etc), index),
        false);
  }
}

void WeatherMaster::GoToSunny() {
  WeatherMasterState& state = WeatherStatics();
  // The weather must still read rain during this block: Rainbow takes that as the sign of a fresh
  // rainbow, to be saved and rewarded.
  if (state.today_weather == Weather::rain) {
    state.RainStop.Raise();
    MorningOrNightRainbow();
  }
  // When a rainbow was granted, Rainbow has already set and saved the weather, and writing sun
  // here would wipe it out.
  if (!AllowRainbow()) {
    state.today_weather = Weather::sun;
    SaveWeather(Weather::sun);
  }
  state.CloudsGoAway.Raise();
}

void WeatherMaster::SaveWeather(Weather weather) {
  // The entry is the date, a semicolon and the enumerator's number. Renumbering Weather would
  // therefore change the meaning of entries already stored.
  saveTodayWeather = fmt::format("{};{}", WeatherToday(), static_cast<int>(weather));
  Platform().prefs->SetString(kSaveTodayWeatherKey, saveTodayWeather);
}

void WeatherMaster::MorningOrNightRainbow() {
  const TimeOnHillState& sky = TimeOnHillStatics();
  const RainbowWindow window = WindowAt(LocalHour(), sky.sunrise, sky.sunset);
  moringRainbow = moringRainbow || window.morning;
  afternoonRainbow = afternoonRainbow || window.afternoon;
  Rainbow();
}

// More than a question: if the morning flag alone is enough, it also moves the arc to its daytime
// position. Rainbow calls it before activating the object, so the arc appears in the right place.
bool WeatherMaster::AllowRainbow() {
  const TimeOnHillState& sky = TimeOnHillStatics();
  const int hour = LocalHour();
  const bool allowed =
      RainbowAllowed({moringRainbow, afternoonRainbow}, sky.day, hour, sky.sunrise, sky.sunset);
  if (allowed && RainbowAllowed({moringRainbow, false}, sky.day, hour, sky.sunrise, sky.sunset) && rainbow)
    rainbow->SetPosition(rainbow_dayPos);
  return allowed;
}

void WeatherMaster::Rainbow() {
  WeatherMasterState& state = WeatherStatics();
  if (!AllowRainbow()) {
    // A refused rainbow falls back to sun, but rain is left as it is for GoToSunny to turn into
    // sun and save.
    if (state.today_weather == Weather::rainbow_mor || state.today_weather == Weather::rainbow_aft)
      state.today_weather = Weather::sun;
    moringRainbow = false;
    afternoonRainbow = false;
    return;
  }
  if (state.today_weather == Weather::rain) {
    if (rainbow)
      if (auto* fade = rainbow->Get<AutoFade>()) fade->appearAtOnce = false;
    // Morning wins if both flags are set.
    state.today_weather = moringRainbow ? Weather::rainbow_mor : Weather::rainbow_aft;
    SaveWeather(state.today_weather);
    // The check also guarantees that oldestTree is not null for the lines below.
    if (OldestTreeStays()) {
      const double days = EntreStatics().lastRealTime.DaysSince(TreeStatics().oldestTree->Birthday);
      // The chance grows with the tree's age: at exactly 100 days, the 100 draws from 0 to 99 out
      // of 366 succeed, and beyond 365 days every draw does.
      if (days > Platform().random->Integer(0, kRainbowChanceDays)) LongerAllTreesLifeThenSave(1);
    }
  }
  if (rainbow) rainbow->SetActive(true);
  StartRoutine(RainbowCheck());
}

Routine WeatherMaster::RainbowCheck() {
  co_await GameSeconds(kRainbowFirstWait);
  for (;;) {
    if (!TimeOnHillStatics().day) break;
    co_await RealSeconds(kRainbowCheckSeconds);
    // A morning rainbow goes two hours after sunrise, at 8 for a sunrise at 6. An afternoon one
    // stays until TimeOnHill clears the day flag.
    if (moringRainbow && LocalHour() >= TimeOnHillStatics().sunrise + 2) break;
  }
  RainbowGone();
}

void WeatherMaster::RainbowGone() {
  if (rainbow) rainbow->SendMessage("FadeOff");
  // The saved entry keeps the rainbow; after a restart Rainbow judges it afresh by the hour and
  // falls back to sun if it is refused.
  WeatherStatics().today_weather = Weather::sun;
}

void WeatherMaster::IdIsPetalDay(int digit) {
  WeatherMasterState& state = WeatherStatics();
  // Runs ahead of the early returns because it also resets petal7color from an earlier hill.
  Have7Color();
  if (state.internetpetal) {
    state.petalday = true;
    // Cleared on use, so the flag gives one petal day.
    state.internetpetal = false;
    return;
  }
  const bool neighbour = EntreStatics().neighbor;
  const std::string today = BasicMethod::DateToString(EntreStatics().lastRealTime);
  // Once found, the player's own petal day holds for the date, even if a later call brings another
  // digit. A neighbour's hill neither reads nor writes this key.
  if (!neighbour && Platform().prefs->GetString(kPetalDateKey) == today) {
    state.petalday = true;
    state.haveownpetal = true;
    return;
  }
  // An empty id names no hill and gives no petal day.
  const std::string& id = neighbour ? Statics<SaveCloudMasterState>().neighbor_id : EntreStatics().seed_id;
  if (PetalDigit(id) != digit) return;
  state.petalday = true;
  state.haveownpetal = true;
  if (!neighbour) Platform().prefs->SetString(kPetalDateKey, today);
}

void WeatherMaster::Have7Color() {
  WeatherMasterState& state = WeatherStatics();
  state.petal7color = 0;
  if (TheSeason() != Season::spring) return;
  platform::Log("七色花?");
  std::vector<int> colours;
  const auto& flowers = EntreStatics().neighbor ? Statics<SaveCloudMasterState>().neighbor_flowers
                                                : FlowerStatics().all_flowers;
  for (const auto& flower : flowers)
    if (flower) colours.push_back(flower->Color);
  // The draw is made only when the colours are complete, and gives 0 or 1: an even chance.
  if (HasSevenColours(colours) && Platform().random->Integer(0, 2) == 0) {
    state.petal7color = 1;
    platform::Log("七色花");
  }
}

// Showers repeat from 13:00 to 15:59, with 500 to 999 seconds between attempts. At another hour
// before 20 the routine ends, and from 20 on it makes at most one evening shower.
Routine WeatherMaster::ShowerDay() {
  platform::Random& random = *Platform().random;
  co_await GameSeconds(random.Integer(kShowerFirstLow, kShowerFirstHigh));
  for (;;) {
    const int hour = LocalHour();
    Shower* shower = ShowerStatics().instance.get();
    if (hour >= kShowerFrom && hour <= kShowerUntil) {
      if (shower && !shower->rainning) shower->ManualRain();
      co_await GameSeconds(random.Integer(kShowerAgainLow, kShowerAgainHigh));
      continue;
    }
    if (hour < kEveningFrom) co_return;
    // Draws 0 to 5 end the routine and 6 to 9 go on, so four evenings in ten get their shower.
    if (random.Integer(0, kEveningDraws) < kEveningQuiet) co_return;
    co_await GameSeconds(random.Integer(kEveningLow, kEveningHigh));
    // Fetched again because the Shower may have gone, or another registered, during the wait.
    shower = ShowerStatics().instance.get();
    if (shower && !shower->rainning) shower->ManualRain();
    if (!thunder.empty()) SoundMaster::PlayAudio(kThunderVolume, GetAudio({thunder}));
    co_return;
  }
}

void WeatherMaster::LongerAllTreesLifeThenSave(int days) {
  WeatherMasterState& state = WeatherStatics();
  // Without listeners no tree would gain a day, so both the saves and the tip are skipped.
  if (state.LongerAllTreesLife.SubscriberCount() == 0) return;
  state.LongerAllTreesLife.Raise(days);
  // Saving comes after the event so that the records written hold the added days.
  SaveAllMyTrees();
  SaveAllFlowers();
  Tip_Disposable::ShowMenucsv("tip-skywishalltree");
}

std::vector<std::string> WeatherMaster::GetAudio(const std::vector<std::string>& names) {
  std::vector<std::string> clips;
  // An empty name keeps its place as an empty clip, so the season index still points at the right
  // entry.
  for (const std::string& name : names) clips.push_back(name.empty() ? "" : "Music/" + name);
  return clips;
}

std::string WeatherMaster::ChooseAudioClip(const std::vector<std::string>& clips, int number) {
  // Needed before the clamp, whose upper bound would be -1 for an empty list, below its lower
  // bound. Otherwise a single clip serves all seasons, and index 3 in a list of three picks the
  // last.
  if (clips.empty()) return "";
  return clips[static_cast<std::size_t>(std::clamp(number, 0, static_cast<int>(clips.size()) - 1))];
}

}  // namespace knoll
