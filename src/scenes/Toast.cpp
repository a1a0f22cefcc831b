#include "scenes/Toast.h"

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Widgets.h"
#include "shell/DiskFullTip.h"
#include "shell/ImageAutoFade.h"
#include "shell/TextAutoFade.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

// The toast floats a little below the middle of the screen, above the hill's buttons.
constexpr glm::vec2 kToastAt{0, -520};
constexpr float kToastTextSize = 40;

}  // namespace

void BuildToast(World& world) {
  // The toast has a canvas of its own over the scene's panels, so a message shows above an open panel.
  Object& canvas = world.Create("ToastCanvas");
  canvas.Add<Canvas>().sortOrder = canvas_order::kToast;
  // A full disk is told through the toast in every scene.
  canvas.Add<DiskFullTip>();
  Object& toast = widgets::Node(world, canvas, "toast", kToastAt, {400, 90});
  UiImage& box = toast.Add<UiImage>();
  box.SetSprite("Panels/toast");
  box.raycastTarget = false;
  ImageAutoFade& boxFade = toast.Add<ImageAutoFade>();
  boxFade.auto_ = true;
  toast.Add<Tip_Disposable>().tipSound = "Sound/toast-chime";

  Object& words = widgets::Fill(world, toast, "Text");
  UiText& text = words.Add<UiText>();
  text.fontSize = kToastTextSize;
  text.color = widgets::kInk;
  text.align = TextAlign::Center;
  text.verticalAlign = VerticalAlign::Middle;
  words.Add<TextAutoFade>().auto_ = true;
}

}  // namespace knoll
