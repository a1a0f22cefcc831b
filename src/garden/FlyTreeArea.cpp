/*
 * Shows its object when the CloudyDay event comes and hides it again when something stays in its
 * trigger under other weather. Started subscribes first and then hides the object, so the event
 * can bring it back.
 */
#include "garden/FlyTreeArea.h"

#include "engine/Object.h"
#include "garden/Ground.h"
#include "sky/WeatherMasterState.h"

namespace knoll {

void FlyTreeArea::Started() {
  cloudy_ = WeatherStatics().CloudyDay.Subscribe([this] {
    if (Ground* ground = object().Get<Ground>()) ground->kind = GroundKind::Earth;
    object().SetActive(true);
  });
  object().SetActive(false);
}

void FlyTreeArea::TriggerEntered(Object& /*other*/) {
  Ground* ground = object().Get<Ground>();
  // Only untagged ground becomes Earth; another kind is kept.
  if (ground && ground->kind == GroundKind::Untagged) ground->kind = GroundKind::Earth;
}

void FlyTreeArea::TriggerStayed(Object& /*other*/) {
  if (WeatherStatics().today_weather == Weather::cloud) return;
  if (Ground* ground = object().Get<Ground>()) ground->kind = GroundKind::Untagged;
  object().SetActive(false);
}

}  // namespace knoll
