/*
 * Shows a toast by way of shared state. Started records the text, the object and the sound and
 * then hides the object; until that has happened Show does nothing. Show sets the words and
 * switches the object off and on, and the activation sizes the box and sets the fade waits from
 * ToastSize.
 */
#include "shell/Tip_Disposable.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "shell/ImageAutoFade.h"
#include "shell/ReadMenuCsv.h"
#include "shell/SoundMaster.h"
#include "shell/TextAutoFade.h"

namespace knoll {
namespace {

constexpr int kRowCharactorMax = 15;
constexpr float kRowHeight = 80;
constexpr float kMinHeight = 10;
constexpr float kMinWidth = 90;
constexpr float kCharacterWidth = 20;
constexpr float kRowLength = 800;
constexpr int kMaxRows = 40;
constexpr double kSecondsPerWeight = 0.1;
constexpr double kLeastSeconds = 1;
constexpr double kMostSeconds = 8;

Tip_DisposableState& Toast() {
  return Statics<Tip_DisposableState>();
}

}  // namespace

int ToastWeight(std::string_view text) {
  int weight = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // A character outside ASCII is one lead byte and its continuation bytes, and reads as one '?'.
    if ((byte & 0xC0) == 0x80) continue;
    // "Hi?" weighs 1 + 1 + 2 = 4, and a single three-byte character weighs 2.
    weight += byte >= 0x80 || byte == '?' ? 2 : 1;
  }
  return weight;
}

ToastLayout ToastSize(std::string_view text) {
  const int weight = ToastWeight(text);
  // Rounds up: weight 15 makes 1 row, weight 16 makes 2, and an empty text makes none.
  const int rows = (weight + kRowCharactorMax - 1) / kRowCharactorMax;
  ToastLayout layout;
  if (rows >= kMaxRows) {
    layout.height = kRowHeight;
  } else {
    layout.height = kRowHeight * static_cast<float>(rows) + kMinHeight;
    // Several line breaks still add just one row.
    if (text.find('\n') != std::string_view::npos) layout.height += kRowHeight;
  }
  // Weight 20 gives a width of 490 and 2 seconds. The width stops growing at weight 36, where 90 +
  // 720 passes 800, and the time at weight 80.
  layout.width = std::clamp(kMinWidth + kCharacterWidth * static_cast<float>(weight), kMinWidth, kRowLength);
  layout.seconds = std::clamp(weight * kSecondsPerWeight, kLeastSeconds, kMostSeconds);
  return layout;
}

void Tip_Disposable::Started() {
  Tip_DisposableState& toast = Toast();
  toast.text = object().GetInChildren<UiText>(true);
  toast.g_o = &object();
  toast.tip_Sound = tipSound;
  // The references are stored before hiding, so Show can reach the object while it is inactive.
  object().SetActive(false);
}

void Tip_Disposable::Activated() {
  UiText* text = Toast().text.get();
  // Until Started has recorded the text there is nothing to measure, so an earlier activation
  // changes nothing.
  if (text == nullptr) return;
  const ToastLayout layout = ToastSize(text->Text());
  if (UiRect* rect = object().Get<UiRect>()) rect->size = {layout.width, layout.height};
  if (auto* box = object().Get<ImageAutoFade>()) box->waitForSeconds = static_cast<float>(layout.seconds);
  if (auto* words = text->object().Get<TextAutoFade>())
    words->waitForSeconds = static_cast<float>(layout.seconds);
}

void Tip_Disposable::Show(std::string_view content) {
  Tip_DisposableState& toast = Toast();
  if (!toast.text || !toast.g_o || content.empty()) return;
  // The words must be in place before the object is shown again, because Activated measures them.
  toast.text->SetText(content);
  // Hiding and showing at once starts the fades and the sizing over, also while a toast is up.
  toast.g_o->SetActive(false);
  toast.g_o->SetActive(true);
  SoundMaster::PlayAudio(1, {toast.tip_Sound});
}

void Tip_Disposable::ShowMenucsv(std::string_view id) {
  Show(ReadMenuCsv::GetContent(id));
}

}  // namespace knoll
