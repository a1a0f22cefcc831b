#include "scenes/neighbours/SeedExchange.h"

#include "collection/MRFsay.h"
#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "neighbours/ChangeSeed.h"
#include "neighbours/ChangeSeedData.h"
#include "neighbours/ReadPoem.h"
#include "scenes/ButtonAction.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Widgets.h"
#include "scenes/panels/PanelParts.h"

namespace knoll {
namespace {

// The name card sits in the upper half of the screen, clear of the merchant's words along its foot.
constexpr glm::vec2 kCardAt{0, 420};
constexpr glm::vec2 kCard{980, 860};
constexpr glm::vec2 kTitleAt{0, 270};
constexpr glm::vec2 kTitle{860, 120};
constexpr float kTitleFont = 64;
constexpr glm::vec2 kFieldAt{0, 20};
constexpr glm::vec2 kField{300, 300};
constexpr float kNameFont = 190;
constexpr int kNameLimit = 8;
constexpr glm::vec2 kOkAt{0, -280};
constexpr glm::vec2 kOk{360, 130};
constexpr glm::vec2 kCloseAt{400, 340};
constexpr glm::vec2 kClose{120, 120};
constexpr Color kFieldPaper{0.99f, 0.97f, 0.92f, 1};
// The trigger is the middle of the merchant's figure, which stands on its feet.
constexpr glm::vec3 kTriggerAt{0, 0.7f, 0};

UiInputField& NameField(World& world, Object& card) {
  UiInputField& input =
      widgets::TypingField(world, card, "name-text", kFieldAt, kField, kField, kFieldPaper, kNameFont);
  input.characterLimit = kNameLimit;
  input.text->align = TextAlign::Center;
  input.text->verticalAlign = VerticalAlign::Middle;
  input.object().Add<Target>("name-text");
  return input;
}

}  // namespace

void BuildSeedExchange(World& world) {
  World::Batch batch(world);
  Object& canvas = world.Create("SeedExchangeCanvas");
  canvas.Add<Canvas>().sortOrder = canvas_order::kPanels;
  Object& panel = panel::Modal(world, canvas, "name-panel");
  Object& card = widgets::Panel(world, panel, "card", "Panels/paper", kCardAt, kCard);
  panel::Label(world, card, "t-name", kTitleAt, kTitle, kTitleFont).align = TextAlign::Center;
  UiInputField& field = NameField(world, card);
  UiButton& ok = panel::TextButton(world, card, "name-ok", "b-ok", kOkAt, kOk);
  panel::Hides(widgets::Button(world, card, "name-close", "Buttons/close", kCloseAt, kClose), panel);

  Object& host = world.Create("ChangeSeedData");
  host.Add<ReadPoem>();
  ChangeSeedData& data = host.Add<ChangeSeedData>();
  data.setNameCavas = &panel;
  data.inputField = &field;
  OnClick(ok, [exchange = Ref<ChangeSeedData>(&data)] {
    if (exchange) exchange->SubmitPlayerName();
  });

  // The merchant's figure is built before, and he is not made yet while the scene is being built.
  if (Object* merchant = world.Find("merchant"); merchant && merchant->Get<MRFsay>()) {
    Object& trigger = world.Create("ChangeSeed", merchant);
    trigger.SetLocalPosition(kTriggerAt);
    trigger.Add<ChangeSeed>();
    trigger.Add<Target>("merchant-seed");
  }
}

}  // namespace knoll
