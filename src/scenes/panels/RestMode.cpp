/*
 * Builds the rest cover in two layers on its own canvas: a black one that fades, and over it one
 * with a picture and a line of text. Both layers start inactive, while the BlackMode that receives
 * them sits on the canvas itself, outside what is hidden. It gets its references last, once every
 * part has been made.
 */
#include "scenes/panels/RestMode.h"

#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/render/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Widgets.h"
#include "shell/BlackMode.h"
#include "shell/ImageAutoFade.h"

namespace knoll {
namespace {

// The cover darkens slowly, so that resting does not startle anyone looking.
constexpr float kCoverFadeSpeed = 0.8f;
constexpr glm::vec2 kPictureAt{0, 340};
constexpr glm::vec2 kPictureSize{260, 300};
constexpr glm::vec2 kTextAt{0, -180};
constexpr glm::vec2 kTextSize{980, 620};
constexpr float kLetterSize = 50;
// A dim grey that can be read in the dark without lighting the room.
constexpr Color kTextColour{0.52f, 0.52f, 0.5f, 1};

// Gives an empty sprite when the world has no Resources, so the scene can still be built without
// pictures.
Sprite Picture(World& world, std::string_view path) {
  Resources* resources = Resources::Of(world);
  return resources ? resources->Picture(path, world.SceneId()) : Sprite{};
}

}  // namespace

void BuildRestMode(World& world) {
  World::Batch batch(world);
  Object& canvasObject = world.Create("RestCanvas");
  canvasObject.Add<Canvas>().sortOrder = canvas_order::kRest;
  auto& rest = canvasObject.Add<BlackMode>();

  Object& cover = widgets::Fill(world, canvasObject, "black");
  auto& dark = cover.Add<UiImage>(Color::Hex(0x000000));
  // The cover takes the taps, so that they do not reach the hill beneath it.
  dark.raycastTarget = true;
  auto& fade = cover.Add<ImageAutoFade>();
  fade.fadeSpeed = kCoverFadeSpeed;
  fade.wait_beforeFadeOff = false;
  cover.Add<Target>("rest-cover");
  cover.SetActive(false);

  Object& along = widgets::Fill(world, canvasObject, "alongBlack");
  Object& picture = widgets::Node(world, along, "restPicture", kPictureAt, kPictureSize);
  // Made without a sprite; BlackMode is given this image together with the bird and the star. Taps
  // pass through it to the cover.
  auto& image = picture.Add<UiImage>();
  image.raycastTarget = false;
  // The rest writes this line itself, each minute.
  auto& line = widgets::Node(world, along, "restText", kTextAt, kTextSize).Add<UiText>();
  line.fontSize = kLetterSize;
  line.color = kTextColour;
  line.align = TextAlign::Center;
  line.overflow = true;
  along.SetActive(false);

  rest.black = &fade;
  rest.object_alongBlack = &along;
  rest.text = &line;
  rest.birdImage = &image;
  rest.bird = Picture(world, "Cast/pigeon_stand");
  rest.star = Picture(world, "Sky/star");
}

}  // namespace knoll
