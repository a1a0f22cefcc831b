#include <string>

#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/DistanceJoint.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "garden/GardenTemplates.h"
#include "garden/StarText.h"
#include "garden/StarTree.h"
#include "garden/Starbell.h"
#include "scenes/CanvasOrder.h"
#include "scenes/garden/Garden.h"
#include "scenes/panels/PanelParts.h"
#include "shell/ImageAutoFade.h"
#include "shell/SpriteAutoFade.h"

namespace knoll {
namespace {

constexpr const char* kStarTreeTemplate = "Trees/starTree";
constexpr const char* kBellTemplate = "Garden/starBell";
constexpr const char* kWishInputTemplate = "Garden/wishInput";
// The pictures are drawn about a point this far above the root, the middle of the grown crown.
constexpr float kPivotAboveRoot = 2.6f;
constexpr float kYoungCrownTop = 1.65f;
constexpr glm::vec2 kTapSize{1.2f, 2.8f};
// The three joints the bells hang from, on the branches of the grown crown.
constexpr glm::vec3 kJoints[] = {{-0.55f, 0.05f, 0}, {0.05f, 0.3f, 0}, {0.6f, 0, 0}};
constexpr float kCrownFadeSpeed = 0.6f;
constexpr float kBellDamping = 1.5f;

// Low on the screen, clear of the panels at the top and of the crown above the middle.
constexpr glm::vec2 kWishNoteAt{0, -520};
constexpr glm::vec2 kWishNote{960, 420};
constexpr glm::vec2 kWishLines{820, 300};
constexpr float kWishFont = 58;
constexpr double kWishShown = 6;
constexpr glm::vec2 kInputPaper{1000, 900};
constexpr glm::vec2 kInputTitle{880, 180};
constexpr glm::vec2 kInputField{840, 360};
constexpr glm::vec2 kInputLines{780, 320};
constexpr glm::vec2 kHangButton{420, 130};
constexpr int kWishLimit = 60;
constexpr Color kFieldPaper{0.99f, 0.97f, 0.92f, 1};

Sprite Picture(World& world, const std::string& path) {
  Resources* resources = Resources::Of(world);
  return resources ? resources->Picture(path, world.SceneId()) : Sprite{};
}

Object& BuildStarTree(World& world) {
  Object& tree = world.Create("starTree");
  const Sprite crown = Picture(world, "StarTree/size1");
  tree.Add<SpriteRenderer>(crown);
  auto& fade = tree.Add<SpriteAutoFade>();
  // By day the crown is gone but the wood stays, so the fade only switches the crown off.
  fade.appearAtOnce = true;
  fade.dontDisactive = true;
  fade.wait_beforeFadeOff = false;
  fade.fadeSpeed = kCrownFadeSpeed;
  auto& self = tree.Add<StarTree>();
  self.m = Picture(world, "StarTree/size2");
  self.l = Picture(world, "StarTree/size3");
  self.m_trunk = Picture(world, "StarTree/trunk2");
  self.l_trunk = Picture(world, "StarTree/trunk3");
  self.spriteAutoFade = &fade;
  Object& trunk = world.Create("trunk", &tree);
  trunk.Add<SpriteRenderer>(Picture(world, "StarTree/trunk1")).sortingOrder = -1;
  tree.Add<BoxCollider>(kTapSize).SetOffset({0, kTapSize.y / 2 - kPivotAboveRoot});
  TreeParts(world, tree, crown, kYoungCrownTop);
  if (Object* root = tree.FindChild("rootPosition")) root->SetLocalPosition({0, -kPivotAboveRoot, 0});
  // Where a finger taps the grown tree for its wish.
  tree.Add<Target>("star-tree");
  for (int k = 0; k < 3; ++k) {
    Object& joint = world.Create("joint" + std::to_string(k + 1), &tree);
    joint.SetLocalPosition(kJoints[k]);
    joint.Add<Body>(BodyKind::Static);
  }
  return tree;
}

Object& BuildBell(World& world) {
  Object& bell = world.Create("bell");
  auto& look = bell.Add<SpriteRenderer>(Picture(world, "StarTree/bell"));
  auto& body = bell.Add<Body>(BodyKind::Dynamic);
  body.SetDamping(kBellDamping, kBellDamping);
  bell.Add<DistanceJoint>();
  auto& fade = bell.Add<SpriteAutoFade>();
  fade.appearAtOnce = true;
  fade.dontDisactive = true;
  fade.wait_beforeFadeOff = false;
  auto& push = bell.Add<Starbellpush>();
  push.rigid = &body;
  push.sprite = &look;
  push.rings = {"Sound/star-bell-1", "Sound/star-bell-2", "Sound/star-bell-3"};
  return bell;
}

/// Where the wish is typed, once the star seed is in the ground.
Object& BuildWishInput(World& world) {
  Object& canvas = world.Create("wishInput");
  canvas.Add<Canvas>().sortOrder = canvas_order::kPanels;
  Object& veil = panel::Modal(world, canvas, "wish-panel", false);
  veil.SetActive(true);
  Object& paper = widgets::Panel(world, veil, "paper", "Panels/paper", {0, 0}, kInputPaper);
  panel::Label(world, paper, "t-makewish", {0, 300}, kInputTitle, 60);

  UiInputField& input =
      widgets::TypingField(world, paper, "MakeWishText", {0, 20}, kInputField, kInputLines, kFieldPaper);
  input.multiLine = true;
  input.characterLimit = kWishLimit;
  Object& field = input.object();
  UiText& hint = panel::Label(world, field, "t-wishhint", {0, 0}, kInputLines, widgets::kBodySize,
                              widgets::kInk.WithAlpha(0.45f));
  input.placeholder = &hint;
  auto& label = field.Add<StarText>();
  label.wishInput = &input;
  field.Add<Target>("wish-text");

  UiButton& hang = panel::TextButton(world, paper, "wish-done", "b-hangwish", {0, -320}, kHangButton);
  OnClick(hang, [wish = Ref<StarText>(&label), shown = Ref<Object>(&canvas)] {
    if (wish) wish->NoteWish();
    if (shown) shown->world().Destroy(*shown);
  });
  return canvas;
}

}  // namespace

void RegisterStarTreeTemplates(World& world) {
  RegisterTemplate(world, kStarTreeTemplate, BuildStarTree);
  RegisterTemplate(world, kBellTemplate, BuildBell);
  RegisterTemplate(world, kWishInputTemplate, BuildWishInput);
}

void BuildStarTreeParts(World& world, Object& canvas, Object& masters) {
  masters.Add<Starbell>().bell = kBellTemplate;
  // The wish, written on a slip of paper that shows for a while when the tree is tapped at night.
  Object& note = widgets::Picture(world, canvas, "StarText", "Panels/paper", kWishNoteAt, kWishNote);
  auto& fade = note.Add<ImageAutoFade>();
  fade.auto_ = true;
  fade.waitForSeconds = static_cast<float>(kWishShown);
  auto& lines = widgets::Node(world, note, "wish", {0, 0}, kWishLines).Add<UiText>();
  lines.fontSize = kWishFont;
  lines.color = widgets::kInk;
  lines.align = TextAlign::Center;
  lines.verticalAlign = VerticalAlign::Middle;
  auto& label = note.Add<StarText>();
  label.starText = &lines;
  label.inputWishCanvas = kWishInputTemplate;
}

}  // namespace knoll
