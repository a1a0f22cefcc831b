/*
 * Runs one shower as a chain: switching the object on calls Activated, which moves the clouds
 * aside, FixedStep slides them home, WaitToStopRain times the rain, and StopRain and Finish clear
 * the sky and hide the object. The `rainning` flag holds until Finish, so ManualRain can tell a
 * new shower from one to lengthen.
 */
#include "sky/Shower.h"

#include <glm/gtx/norm.hpp>

#include "engine/Services.h"
#include "engine/World.h"
#include "platform/store/Random.h"
#include "shell/EntreSceneState.h"
#include "shell/WeatherSound.h"
#include "sky/WeatherMaster.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr float kArrivedSquared = 0.1f;
constexpr int kRainTenths = 10;
constexpr const char* kShowerRain = "Music/rain-water-dripping-softly";

}  // namespace

void Shower::Created() {
  ShowerState& state = ShowerStatics();
  if (!state.instance) state.instance = this;
  cloudsOrigin.clear();
  // A missing cloud still takes a slot, so that both lists share one index.
  for (const Ref<Object>& cloud : clouds)
    cloudsOrigin.push_back(cloud ? cloud->LocalPosition() : glm::vec3(0));
  object().SetActive(false);
}

void Shower::ManualRain() {
  if (!rainning) {
    object().SetActive(true);
  } else {
    rainPeriod += kRainPeriod;
  }
}

void Shower::Activated() {
  WeatherStatics().today_weather = Weather::rain;
  rainning = true;
  platform::Random& random = *Platform().random;
  for (std::size_t i = 0; i < clouds.size(); ++i) {
    if (!clouds[i]) continue;
    const float side = random.Real(0, 1) >= 0.5f ? kCloudsAway : -kCloudsAway;
    clouds[i]->SetLocalPosition(cloudsOrigin[i] + glm::vec3(side, 0, 0));
    clouds[i]->SetActive(true);
  }
  for (const Ref<Object>& object : sky)
    if (object) object->SetActive(true);
  stop = false;
}

void Shower::FixedStep() {
  if (stop) return;
  const float step = speed * static_cast<float>(EngineTime::kFixedDelta);
  for (std::size_t i = 0; i < clouds.size(); ++i) {
    if (!clouds[i]) continue;
    Object& cloud = *clouds[i];
    const glm::vec3 toHome = cloudsOrigin[i] - cloud.LocalPosition();
    // The limit of 0.1 is a squared distance, about 0.32 units. The first cloud found this near
    // ends the slide for all.
    if (glm::length2(toHome) <= kArrivedSquared) {
      stop = true;
      StartRoutine(WaitToStopRain());
      if (rainAllInOne && !rainAllInOne->ActiveSelf()) {
        rainAllInOne->SetActive(true);
      } else {
        ShowerStatics().StartRain.Raise();
      }
      return;
    }
    // The step is capped at the distance left, so a cloud can't overshoot, and that distance is
    // never zero here, which normalize needs.
    cloud.SetLocalPosition(cloud.LocalPosition() +
                           glm::normalize(toHome) * std::min(step, glm::length(toHome)));
  }
}

Routine Shower::WaitToStopRain() {
  if (EntreStatics().my_season != Season::winter && !WeatherStatics().petalday)
    if (WeatherSound* sound = Statics<WeatherSoundState>().instance.get())
      sound->PlayRainSounds({kShowerRain});
  // The period is read again for each tenth, so a lengthening reaches only the tenths still to
  // come: 120 gives waits of 12 s, 240 gives 24 s.
  for (int tenth = 0; tenth < kRainTenths; ++tenth) co_await GameSeconds(rainPeriod / kRainTenths);
  StopRain();
}

void Shower::StopRain() {
  if (WeatherMaster* weather = WeatherStatics().instance.get()) weather->GoToSunny();
  const bool winter = EntreStatics().my_season == Season::winter;
  Later("Finish", winter ? kWinterFinishDelay : kFinishDelay, [this] { Finish(); });
}

void Shower::Finish() {
  WeatherMasterState& weather = WeatherStatics();
  // Weather that something else has set in the meantime is kept.
  if (weather.today_weather == Weather::rain) weather.today_weather = Weather::sun;
  rainning = false;
  rainPeriod = kRainPeriod;
  object().SetActive(false);
}

}  // namespace knoll
