/*
 * Builds a small scene of its own: a camera on a paper background, the title picture, the toast,
 * and a sheet with a message and a quit button. SyncHill is added last and is given the message
 * and the button's object to work with.
 */
#include "scenes/account/SyncScene.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/Toast.h"
#include "scenes/Widgets.h"
#include "scenes/panels/PanelParts.h"
#include "server/SyncHill.h"

namespace knoll {

void BuildSyncScene(World& world) {
  Object& cameraObject = world.Create("Main Camera");
  cameraObject.Add<Camera>().background = widgets::kPaper;
  Object& canvas = world.Create("Canvas");
  canvas.Add<Canvas>();
  Object& painting = widgets::Fill(world, canvas, "title");
  painting.Add<UiImage>().SetSprite("Title/title");
  painting.Get<UiImage>()->raycastTarget = false;
  BuildToast(world);

  // Built after the title picture on the same canvas, so the sheet lies over it.
  Object& paper = widgets::Panel(world, canvas, "paper", "Panels/paper", {0, 100}, {1000, 900});
  Object& words = widgets::Node(world, paper, "text", {0, 120}, {860, 500});
  UiText& text = words.Add<UiText>();
  text.fontSize = widgets::kBodySize;
  text.color = widgets::kInk;
  text.align = TextAlign::Center;
  text.verticalAlign = VerticalAlign::Middle;
  UiButton& quit = panel::TextButton(world, paper, "sync-quit", "b-quit", {0, -300}, {420, 150});
  OnClick(quit, [] {
    // The quit hook may be unset, and then the press does nothing.
    if (Platform().quit) Platform().quit();
  });
  // Hidden at first; SyncHill gets the object itself below, so it can bring the button up.
  quit.object().SetActive(false);

  SyncHill& sync = canvas.Add<SyncHill>();
  sync.text = &text;
  sync.quit = &quit.object();
}

}  // namespace knoll
