/*
 * Works out from the clock which kind stands out and sizes each flower of the row to match.
 * Started picks the picture, Activated tints it, and Step compares the flower's own index with the
 * kind of the minute. Flowers share no state with each other: each one reaches the same answer
 * alone.
 */
#include "garden/Mshop_Flower.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "garden/FlowerMasterState.h"
#include "garden/FlowerRules.h"
#include "platform/store/DeviceClock.h"
#include "shell/BlackModeState.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr int kCheckFrames = 200;
constexpr float kLarge = 5, kSmall = 3;
constexpr int kMinutesPerKind = 10;
constexpr int kSolarTermShift = 7;
// The true sunflower and the first of the term's kinds keep their own colours.
constexpr int kSunflower = 0, kFirstTermKind = 7;

}  // namespace

int KindOfTheMinute(int minute, bool jieqi) {
  // Minute 25 gives 35 / 10 = 3, or 10 near a solar term, as long as 3 is not above
  // maxFlowerIndex. Minute 0 would give 1, so it is set to 0 separately.
  int k = (minute + kMinutesPerKind) / kMinutesPerKind;
  if (k > maxFlowerIndex || minute == 0) k = 0;
  return jieqi ? k + kSolarTermShift : k;
}

void Mshop_Flower::Started() {
  if (myIndex == 1 && FlowerStatics().jieqi && !normalFlower.empty() && !jieqiFlower.empty() && flower)
    flower->SetSprite(jieqiFlower);
}

void Mshop_Flower::Activated() {
  if (!flower || myIndex == kSunflower || myIndex == kFirstTermKind) return;
  const Weather weather = WeatherStatics().today_weather;
  // The shop's flowers take the day's colour, as a flower sown today does.
  const int colour = FlowerColour(Platform().clock->LocalNow().Day(), weather == Weather::rainbow_mor,
                                  weather == Weather::rainbow_aft);
  flower->color = FlowerPalette[static_cast<std::size_t>(PaletteIndex(colour))].WithAlpha(1);
}

void Mshop_Flower::Deactivated() {
  // Shrinks at once, so a flower shown again is not large from an earlier ten minutes while it
  // waits for the next checked frame.
  Stand(false);
}

void Mshop_Flower::Step() {
  if (Statics<BlackModeState>().blackMode || world().Time().frame % kCheckFrames != 0) return;
  const int k = KindOfTheMinute(Platform().clock->LocalNow().Minute(), FlowerStatics().jieqi);
  Stand(myIndex == k);
}

void Mshop_Flower::Stand(bool large) {
  const float scale = large ? kLarge : kSmall;
  object().SetLocalScale({scale, scale, 1});
  if (highlight) highlight->SetActive(large);
}

}  // namespace knoll
