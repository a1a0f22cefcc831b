/*
 * Keeps one settings board alive across loads and slides it between its starting place and the
 * open stop. Opening and closing share one routine slot, so a new slide replaces the one under way
 * and goes on from wherever the board then is. Delayed calls handle the link's label and the final
 * removal.
 */
#include "shell/SettingBoard.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "shell/JumpToUri.h"
#include "shell/ReadMenuCsv.h"

namespace knoll {
namespace {

constexpr double kSlideStep = 0.02;
constexpr double kLaterSeconds = 1;

}  // namespace

void SettingBoard::Started() {
  Ref<SettingBoard>& instance = Statics<SettingBoardState>().instance;
  // A second board only disables itself and leaves the shared instance as it is.
  if (instance && instance.get() != this) {
    SetEnabled(false);
    return;
  }
  instance = this;
  world().KeepAcrossLoads(object());
  if (!boardPanel_recttrans && boardPanel) boardPanel_recttrans = boardPanel->Get<UiRect>();
  // Closing slides back to this place, so it is read at the start.
  if (boardPanel_recttrans) originBoardPos = boardPanel_recttrans->anchoredPosition;
  if (activity_button)
    if (UiButton* button = activity_button->Get<UiButton>())
      pressed_ = button->onClick.Subscribe([this] { ChangeActivityButtonText0(); });
  if (version) version->SetText(std::string("Version：") + KNOLL_VERSION);
}

void SettingBoard::OpenPanel() {
  if (sliding_ != 0) StopRoutine(sliding_);
  sliding_ = StartRoutine(Slide(true));
}

void SettingBoard::ClosePanel() {
  if (sliding_ != 0) StopRoutine(sliding_);
  sliding_ = StartRoutine(Slide(false));
}

Routine SettingBoard::Slide(bool opening) {
  if (!boardPanel_recttrans) co_return;
  double last = world().Time().real;
  for (;;) {
    glm::vec2& place = boardPanel_recttrans->anchoredPosition;
    if (opening ? place.x >= kOpenX : place.x <= originBoardPos.x) co_return;
    // The board moves by the time that really passed, so that a wait longer than a step does not slow it.
    const double now = world().Time().real;
    // Moves at least one full step: at speed 500, 0.02 seconds gives 10 pixels and a wait of 0.1
    // seconds gives 50.
    const float step = speed * static_cast<float>(std::max(now - last, kSlideStep));
    last = now;
    // The limits stop the last step from overshooting, and the next pass then ends the routine.
    place.x = opening ? std::min(place.x + step, kOpenX) : std::max(place.x - step, originBoardPos.x);
    co_await RealSeconds(kSlideStep);
  }
}

void SettingBoard::ChangeActivityButtonText0() {
  Later("ChangeActivityButtonText", kLaterSeconds, [this] { ChangeActivityButtonText(); });
}

void SettingBoard::ChangeActivityButtonText() {
  if (!activity_button) return;
  const JumpToUri* link = activity_button->GetInChildren<JumpToUri>(true);
  UiText* label = activity_button->GetInChildren<UiText>(true);
  // A missing link counts the same as an empty address.
  if (label)
    label->SetText(ReadMenuCsv::GetContent(link && !link->www.empty() ? "b-new-activity" : "b-no-activity"));
}

void SettingBoard::DestroyMe() {
  if (boardPanel) boardPanel->SetActive(false);
  Later("DestroyMe", kLaterSeconds, [this] { world().Destroy(object()); });
}

}  // namespace knoll
