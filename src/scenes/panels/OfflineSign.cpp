#include "scenes/panels/OfflineSign.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "scenes/panels/PanelParts.h"
#include "shell/OffLineTip.h"

namespace knoll {
namespace {

// At the foot of the screen between the seed bag and the right edge, clear of every button.
constexpr glm::vec2 kSize{760, 180};
constexpr glm::vec2 kFromBottom{60, 150};
constexpr float kFont = 40;

}  // namespace

void BuildOfflineSign(World& world, Object& canvas) {
  Object& sign = widgets::Picture(world, canvas, "offlineSign", "Panels/toast", {0, 0}, kSize);
  UiRect& rect = *sign.Get<UiRect>();
  rect.anchorMin = rect.anchorMax = {0.5f, 0};
  rect.anchoredPosition = kFromBottom;
  // The sign only tells; taps go through it to the hill.
  sign.Get<UiImage>()->raycastTarget = false;
  Object& words = widgets::Node(world, sign, "Image", {0, 0}, kSize);
  panel::Label(world, words, "t-offline-sign", {0, 0}, kSize - glm::vec2(60, 20), kFont);
  sign.Add<OffLineTip>();
}

}  // namespace knoll
