/*
 * Evaluates the device's hour once at creation and then each minute outside black mode, and
 * publishes day or night in TimeOnHillState. PhaseAt picks one of four phases; sunrise and sunset
 * play timed fades, while plain night and plain day switch the look without them. `last_day` holds
 * the previous result, which tells a missed transition from an unchanged sky. The flag is also
 * kept in the preferences with its date, so a restart on the same date resumes from it.
 */
#include "sky/TimeOnHill.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/PreferenceStore.h"
#include "shell/AutoFade.h"
#include "shell/BasicMethod.h"
#include "shell/BlackModeState.h"
#include "shell/EntreSceneState.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

constexpr const char* kDateKey = "today_timeOnHill";
constexpr const char* kDayKey = "today_timeOnHill_day";
constexpr int kStoredDay = 0;
constexpr int kStoredNight = 1;
constexpr Color kSunriseGlow{1, 0.45f, 0.19f, 0.39f};
constexpr double kNightOffSeconds = 1;
constexpr double kSunriseGlowSeconds = 22;
constexpr double kStarsSeconds = 20;

/// Shows a faded object, at once or fading in.
void ShowFaded(Object& object, bool atOnce) {
  // The flag is set before activation so that it is in place when the object wakes.
  if (auto* fade = object.Get<AutoFade>()) fade->appearAtOnce = atOnce;
  object.SetActive(true);
}

}  // namespace

void TimeOnHill::Created() {
  TimeOnHillState& sky = TimeOnHillStatics();
  const Season season = EntreStatics().my_season;
  sky.sunrise = HourOf(sunrise_hour, season);
  sky.sunset = HourOf(sunset_hour, season);

  platform::PreferenceStore& prefs = *Platform().prefs;
  today_timeOnHill = BasicMethod::DateToString(Platform().clock->LocalNow());
  if (today_timeOnHill == prefs.GetString(kDateKey)) {
    // PhaseAt takes the current day flag as input, so the stored one must be back before the first
    // evaluation. A missing entry counts as night.
    sky.day = prefs.GetInt(kDayKey, kStoredNight) == kStoredDay;
  } else {
    prefs.SetString(kDateKey, today_timeOnHill);
  }
  DayOrNight();
  // DayOrNight stores only when day differs from last_day, which starts false. A first evaluation
  // that finds night would otherwise leave an earlier date's value under the key.
  StoreDay();
  StartRoutine(TimeCheck());
}

Routine TimeOnHill::TimeCheck() {
  for (;;) {
    co_await RealSeconds(kCheckSeconds);
    if (!Statics<BlackModeState>().blackMode) DayOrNight();
  }
}

void TimeOnHill::DayOrNight() {
  TimeOnHillState& sky = TimeOnHillStatics();
  const int hour = Platform().clock->LocalNow().Hour();
  switch (PhaseAt(hour, sky.sunrise, sky.sunset, sky.day)) {
    case DayPhase::night:
      platform::Log("晚上");
      sky.day = false;
      sky.sunRiseOrSeting = false;
      Night();
      // last_day is still the previous result here. True means day turned to night with no sunset
      // evaluated between, for instance after hours in black mode; after a played sunset it is
      // already false.
      if (last_day) sky.TurnedQuietly.Raise();
      break;
    case DayPhase::sunrise:
      platform::Log("日出");
      Sunrise();
      break;
    case DayPhase::day:
      platform::Log("白天");
      sky.day = true;
      sky.sunRiseOrSeting = false;
      if (!last_day) PlainDay();
      break;
    case DayPhase::sunset:
      platform::Log("日落");
      Sunset();
      break;
  }
  if (sky.day != last_day) StoreDay();
  last_day = sky.day;
}

void TimeOnHill::StoreDay() {
  Platform().prefs->SetInt(kDayKey, TimeOnHillStatics().day ? kStoredDay : kStoredNight);
}

void TimeOnHill::Sunrise() {
  TimeOnHillState& sky = TimeOnHillStatics();
  // Set before the event so that listeners to SunRise already read day as true.
  sky.day = true;
  sky.sunRiseOrSeting = true;
  sky.SunRise.Raise();
  // The layers must be visible for the fade that starts a second later, even if the hill opened at
  // sunrise and never showed its night.
  ShowNightsAtOnce();
  if (nights.size() > 1 && nights[1]) nights[1]->SetActive(false);
  if (star) {
    ShowFaded(*star, true);
    star->SendMessage("FadeOff");
  }
  Later("NightOff", kNightOffSeconds, [this] { NightOff(); });
  if (sunrise_set) {
    // The glow is tinted now, well before SunriseOrSet activates it at 22 seconds.
    if (auto* glow = sunrise_set->Get<SpriteRenderer>()) glow->color = kSunriseGlow;
    if (auto* fade = sunrise_set->Get<AutoFade>()) fade->ResetOriginColor(kSunriseGlow);
  }
  Later("SunriseOrSet", kSunriseGlowSeconds, [this] { SunriseOrSet(); });
}

void TimeOnHill::Sunset() {
  TimeOnHillState& sky = TimeOnHillStatics();
  sky.day = false;
  sky.SunSet.Raise();
  sky.sunRiseOrSeting = true;
  for (const Ref<Object>& layer : nights)
    if (layer) ShowFaded(*layer, false);
  SunriseOrSet();
  Later("StarsON", kStarsSeconds, [this] { StarsON(); });
}

void TimeOnHill::PlainDay() {
  // A day that begins without its sunrise takes the night off too, and the tints follow without an event.
  NightOff();
  if (star) star->SendMessage("FadeOff");
  TimeOnHillStatics().TurnedQuietly.Raise();
}

void TimeOnHill::ShowNightsAtOnce() {
  for (const Ref<Object>& layer : nights) {
    if (!layer) continue;
    if (layer->ActiveSelf()) break;
    ShowFaded(*layer, true);
  }
}

void TimeOnHill::Night() {
  // Active stars mark a night already in place, which makes the repeated minute checks harmless.
  if (star && star->ActiveInHierarchy()) return;
  ShowNightsAtOnce();
  if (star) ShowFaded(*star, true);
}

void TimeOnHill::NightOff() {
  for (const Ref<Object>& layer : nights)
    if (layer) layer->SendMessage("FadeOff");
}

void TimeOnHill::StarsON() {
  if (star) ShowFaded(*star, false);
}

void TimeOnHill::SunriseOrSet() {
  if (sunrise_set) sunrise_set->SetActive(true);
}

}  // namespace knoll
