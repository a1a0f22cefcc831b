/*
 * The cloud sleeps as an inactive object until a cloudy day activates it; ComeOut then finds the
 * tree two parents up, picks a picture and gives the tree a fade. GoAway later fades tree and
 * cloud together.
 */
#include "garden/TreeCloud.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/TreeSelf.h"
#include "platform/store/Random.h"
#include "shell/SpriteAutoFade.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr int kUnderEverything = -20000;

bool Cloudy() {
  return WeatherStatics().today_weather == Weather::cloud;
}

}  // namespace

void TreeCloud::Created() {
  sprite_ = object().Get<SpriteRenderer>();
  // A cloudy day that is decided after the hill is placed calls the cloud out then.
  cloudy_ = WeatherStatics().CloudyDay.Subscribe([this] {
    // Activating leads to Activated, which tests the weather again, so today_weather must already
    // be cloud when CloudyDay is raised.
    if (!appear) object().SetActive(true);
  });
  if (!Cloudy()) object().SetActive(false);
}

void TreeCloud::Activated() {
  // Held only while active, unlike cloudy_, which must outlast inactivity to wake the cloud.
  away_ = WeatherStatics().CloudsGoAway.Subscribe([this] { GoAway(); });
  if (!appear && Cloudy()) StartRoutine(ComeOut());
}

void TreeCloud::Deactivated() {
  away_.Reset();
}

Routine TreeCloud::ComeOut() {
  co_await NextFrame();
  // A second activation within the same frame may have started another ComeOut that finished
  // first.
  if (appear) co_return;
  const Object* root = object().Parent();
  Object* tree = root ? root->Parent() : nullptr;
  treeSelf = tree ? tree->Get<TreeSelf>() : nullptr;
  if (!treeSelf || !treeSelf->flyTree || clouds.empty()) {
    object().SetActive(false);
    co_return;
  }
  platform::Random& random = *Platform().random;
  if (sprite_) sprite_->SetSprite(clouds[random.Integer(0, static_cast<int>(clouds.size()))]);
  const float r1 = random.Real(scale_min, scale_max), r2 = random.Real(scale_min, scale_max);
  // The cloud is never taller than wide: draws of 0.3 and 0.2 give 0.3 by 0.2, and 0.2 and 0.3
  // give 0.2 by 0.2.
  object().SetLocalScale({r1, std::min(r1, r2), 1});
  if (!spriteAutoFade_tree) {
    auto& fade = tree->Add<SpriteAutoFade>();
    fade.auto_ = false;
    fade.dontDisactive = true;
    fade.wait_beforeFadeOff = false;
    fade.fadeSpeed = fadeSpeed;
    fade.AppearAtOnce();
    spriteAutoFade_tree = &fade;
  }
  if (sprite_) {
    sprite_->SetSortingLayer(treeSelf->hill_flyTree ? SortingLayer::Hill : SortingLayer::Rock);
    sprite_->sortingOrder = kUnderEverything;
  }
  appear = true;
}

void TreeCloud::GoAway() {
  // Without a fade ComeOut never got as far as showing a cloud, so there is nothing to fade.
  if (!spriteAutoFade_tree) return;
  spriteAutoFade_tree->FadeOff();
  object().SendMessage("FadeOff");
}

}  // namespace knoll
