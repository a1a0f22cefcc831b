/*
 * Moves the lottery box by changing its anchored position a step per frame. Activation drops it
 * below its resting place and starts the rise, with the lottery flag held from then on; Close
 * starts a second routine that waits for a press, slides the box out and destroys it. Between the
 * two, Cards and Light switch the pages.
 */
#include "collection/ShopBoxMove.h"

#include "collection/ChooseCard.h"
#include "collection/ChooseLight.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "shell/MusicMaster.h"
#include "shell/ReadMenuCsv.h"
#include "shell/SoundMaster.h"

namespace knoll {
namespace {

MusicMaster* Music() {
  return Statics<MusicMasterState>().instance.get();
}

}  // namespace

ShopBoxMove* ShopBoxMove::Of(const Object& object) {
  // The search starts at the object itself and climbs through its parents, so the box also finds
  // itself.
  for (const Object* up = &object; up; up = up->Parent())
    if (auto* box = up->Get<ShopBoxMove>()) return box;
  return nullptr;
}

void ShopBoxMove::Created() {
  shopboxPanel = object().Get<UiRect>();
  if (shopboxPanel) originPanel = shopboxPanel->anchoredPosition;
}

void ShopBoxMove::Activated() {
  if (shopboxPanel) shopboxPanel->anchoredPosition.y = originPanel.y - kBelow;
  StartRoutine(OpenPanel());
}

Routine ShopBoxMove::OpenPanel() {
  lottery_.Hold();
  SoundMaster::PlayAudio(1, {openBox});
  if (MusicMaster* music = Music()) music->PlayShopMusic();
  while (shopboxPanel && shopboxPanel->anchoredPosition.y < originPanel.y) {
    // The box starts 3000 below and rises 100 a frame, about 30 frames; the minimum keeps the last
    // step from overshooting.
    shopboxPanel->anchoredPosition.y = std::min(shopboxPanel->anchoredPosition.y + kSlideStep, originPanel.y);
    co_await NextFrame();
  }
}

void ShopBoxMove::Cards() {
  if (cardsPanel) cardsPanel->SetActive(true);
  if (lightPanel) lightPanel->SetActive(false);
  // The amount is read once, here, so the maximum must be set before the page is opened, as
  // ShopMaster::OpenBox does.
  ShowText(ReadMenuCsv::GetContent("l-tip-cards") + std::to_string(ChooseCardStatics().max_amount));
}

void ShopBoxMove::Light() {
  if (lightPanel) lightPanel->SetActive(true);
  if (cardsPanel) cardsPanel->SetActive(false);
  ShowText(ReadMenuCsv::GetContent("l-tip-lights") + std::to_string(ChooseLightStatics().max_amount));
}

void ShopBoxMove::ShowText(const std::string& content) {
  if (shopText) shopText->SetText(content);
}

void ShopBoxMove::PutCardAudio() {
  SoundMaster::PlayAudio(1, {putcard});
}

void ShopBoxMove::Close() {
  if (closing_) return;
  // Never cleared again: a box closes once, and further calls start no second slide.
  closing_ = true;
  StartRoutine(ClosePanel());
}

Routine ShopBoxMove::ClosePanel() {
  co_await GameSeconds(1);
  co_await NextFrame();
  const InputSystem* input = InputSystem::Of(world());
  // The wait ends on a press or after 1000 frames, so the box goes even if nobody taps.
  for (int frame = 0; frame < kPressWaitFrames && !(input && input->PointerDown()); ++frame)
    co_await NextFrame();
  SoundMaster::PlayAudio(1, {closeBox});
  if (MusicMaster* music = Music()) music->StopShopMusic();
  while (shopboxPanel && shopboxPanel->anchoredPosition.x < kGoneAt) {
    shopboxPanel->anchoredPosition.x += kSlideStep;
    co_await NextFrame();
  }
  co_await GameSeconds(1);
  // Deactivated releases again when the object goes; the second release does nothing.
  lottery_.Release();
  Later("destroy", 1, [this] { world().Destroy(object()); });
}

void ShopBoxMove::Deactivated() {
  // A box that goes with its scene or the game frees the hour cards and the visitors' report.
  lottery_.Release();
}

}  // namespace knoll
