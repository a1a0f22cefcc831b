#include "scenes/StartScene.h"

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace knoll {

void BuildStartScene(World& world) {
  Object& cameraObject = world.Create("Main Camera");
  cameraObject.Add<Camera>().background = Color::Hex(0xf3ead8);

  Object& canvasObject = world.Create("Canvas");
  canvasObject.Add<Canvas>();

  Object& title = world.Create("title", &canvasObject);
  title.Add<UiRect>().Stretch();
  title.Add<UiImage>().SetSprite("Title/title");
}

}  // namespace knoll
