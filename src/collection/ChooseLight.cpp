/*
 * Gives each box of the lights page its kind and hands out one light per tap until the shared
 * limit is reached. Started settles the kind and subscribes the tap, and the three box methods all
 * end in GetLight. The counts sit in one ChooseLightState for the whole page, so a pick in one box
 * uses up the allowance of the others. The pick that reaches the limit also stores the lottery
 * date and closes the box.
 */
#include "collection/ChooseLight.h"

#include "collection/LotteryRules.h"
#include "collection/ShopBoxMove.h"
#include "collection/ShopMaster.h"
#include "collection/ShowChoosedLight.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

int Picked() {
  const ChooseLightState& state = ChooseLightStatics();
  return state.star + state.sun + state.eclair;
}

}  // namespace

void ChooseLight::Started() {
  button = object().Get<UiButton>();
  int kind = 0;
  // A box marked lucky in the scene skips the draw; for the others a drawn 0 makes a lucky box
  // too.
  if (!me_luck) kind = Platform().random->Integer(0, 3);
  auto* image = object().Get<UiImage>();
  if (kind == 1 && image) image->SetSprite(starbox);
  if (kind == 2 && image) image->SetSprite(sunbox);
  if (kind == 0) me_luck = true;
  // A box that shows what it holds carries no question mark.
  if (Object* mark = object().FindChild("mark")) mark->SetActive(kind == 0);
  if (!button) return;
  click_ = button->onClick.Subscribe([this, kind] {
    if (kind == 1)
      StarBox();
    else if (kind == 2)
      SunBox();
    else
      LuckyBox();
  });
}

void ChooseLight::SetMax(int max) {
  ChooseLightStatics().max_amount = max;
}

void ChooseLight::StarBox() {
  GetLight(Objects::StarLight);
}

void ChooseLight::SunBox() {
  GetLight(Objects::SunLight);
}

void ChooseLight::LuckyBox() {
  GetLight(LuckyLight(*Platform().random));
}

void ChooseLight::GetLight(Objects light) {
  ChooseLightState& state = ChooseLightStatics();
  if (Picked() >= state.max_amount) return;
  if (ObjectsMaster* objects = ObjectStatics().instance.get()) objects->AddObject(light);
  if (light == Objects::StarLight) ++state.star;
  if (light == Objects::SunLight) ++state.sun;
  if (light == Objects::EclairLight) ++state.eclair;
  if (ShowChoosedLight* row = ShowChoosedLightStatics().instance.get()) row->Show(light);
  ShopBoxMove* box = ShopBoxMove::Of(object());
  if (box) box->PutCardAudio();
  object().SetActive(false);
  // With a limit of 5, the fifth pick brings the sum to 5 and goes on to the closing steps.
  if (Picked() < state.max_amount) return;
  if (ShopMaster* shop = ShopStatics().instance.get()) shop->SaveLotteryDate();
  if (box) box->Close();
}

void ChooseLight::Destroyed() {
  click_.Reset();
  // This puts the limit back to 5 as well, so SetMax has to run after the old boxes are gone.
  ChooseLightStatics() = ChooseLightState{};
}

}  // namespace knoll
