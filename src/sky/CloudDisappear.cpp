/*
 * Gives the cloud a random fade speed at start and fades it off when the weather sends its clouds
 * away. The subscription lasts from activation to deactivation, so a hidden cloud ignores the
 * notice.
 */
#include "sky/CloudDisappear.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "platform/store/Random.h"
#include "shell/AutoFade.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr float kLeastFadeSpeed = 0.05f;
constexpr float kMostFadeSpeed = 0.1f;

}  // namespace

void CloudDisappear::Started() {
  if (!autofade) autofade = object().Get<AutoFade>();
  if (autofade) autofade->fadeSpeed = Platform().random->Real(kLeastFadeSpeed, kMostFadeSpeed);
}

void CloudDisappear::Activated() {
  cloudsGone_ = WeatherStatics().CloudsGoAway.Subscribe([this] { Disappear(); });
}

void CloudDisappear::Deactivated() {
  cloudsGone_.Reset();
}

void CloudDisappear::Disappear() {
  // Looked up again here, so the fade does not depend on Started having found it.
  if (!autofade) autofade = object().Get<AutoFade>();
  if (autofade) autofade->FadeOff();
}

}  // namespace knoll
