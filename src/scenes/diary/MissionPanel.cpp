/*
 * Builds the daily missions' panel and hands its text, its two bird images and the list of bird
 * pictures to a DailyMission component. That component sits on an object of its own, outside the
 * panel. Tapping a bird calls the component's method for that side, while the close button hides
 * the panel without going through it.
 */
#include <string>

#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "letters/DailyMission.h"
#include "scenes/ButtonAction.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Widgets.h"
#include "scenes/diary/DiaryScenes.h"
#include "scenes/panels/PanelParts.h"

namespace knoll {
namespace {

/// The painted birds, "Birds/bird0" onwards.
constexpr int kBirdCount = 22;
// Numbers of the pictures the two birds are built with; each must stay below kBirdCount.
constexpr int kFirstLeftBird = 0, kFirstRightBird = 7;
constexpr glm::vec2 kSheetAt{0, 720};
constexpr glm::vec2 kSheetSize{1120, 940};
constexpr glm::vec2 kTitleAt{0, 370};
constexpr glm::vec2 kTitleSize{800, 100};
constexpr float kTitleFont = 64;
constexpr glm::vec2 kTextAt{0, -300};
constexpr glm::vec2 kTextSize{1000, 240};
constexpr float kTextFont = 46;
constexpr float kBirdX = 300;
constexpr float kBirdY = 30;
constexpr glm::vec2 kBirdTap{300, 340};
/// The birds are painted small; on the panel they stand this much larger.
constexpr float kBirdScale = 2.4f;
constexpr float kGrassY = -150;
constexpr glm::vec2 kGrassSize{300, 97};
constexpr glm::vec2 kCloseAt{480, 390};
constexpr glm::vec2 kCloseSize{130, 130};

/// A bird to tap: a target of a fixed size with the bird's picture standing in it.
UiImage& Bird(World& world, Object& sheet, const std::string& target, float x, int firstBird,
              const Ref<DailyMission>& missions, void (DailyMission::*tipOf)()) {
  // The clear image gives the button an area of 300 by 340 that does not depend on which bird is
  // pictured.
  Object& tap = widgets::Node(world, sheet, target, {x, kBirdY}, kBirdTap);
  tap.Add<UiImage>(Color::Clear());
  UiButton& button = tap.Add<UiButton>();
  button.Name(target);
  OnClick(button, [missions, tipOf] {
    if (missions) (missions.get()->*tipOf)();
  });
  // A tuft of grass for the bird to stand on.
  widgets::Picture(world, tap, "grass", "Garden/grass2", {0, kGrassY}, kGrassSize);
  Object& bird = widgets::Picture(world, tap, "bird", "Birds/bird" + std::to_string(firstBird), {0, 0});
  bird.SetLocalScale({kBirdScale, kBirdScale, 1});
  UiRect& rect = *bird.Get<UiRect>();
  // Pivot at the middle of the feet: scaling, or a picture of another height, extends the bird
  // upwards and leaves its feet in place. The position then puts them on the tap area's lower
  // edge, at -170, within the grass that spans about -198 to -102.
  rect.pivot = {0.5f, 0};
  rect.anchoredPosition = {0, -kBirdTap.y / 2};
  return *bird.Get<UiImage>();
}

}  // namespace

// The sheet is laid out about its middle: title from y 420 to 320, birds 200 to -140, text -180 to
// -420. The grass hangs below the tap area to about -168, so only some 11 units part it from the
// text.
void BuildDailyMissions(World& world) {
  World::Batch batch(world);
  Object& canvas = widgets::ScreenCanvas(world, "MissionCanvas", canvas_order::kPanels);
  Object& panel = panel::Modal(world, canvas, "mission-panel");
  Object& sheet = widgets::Panel(world, panel, "mission-sheet", "Panels/paper", kSheetAt, kSheetSize);
  panel::Label(world, sheet, "t-missions", kTitleAt, kTitleSize, kTitleFont);
  panel::Hides(widgets::Button(world, sheet, "mission-close", "Buttons/close", kCloseAt, kCloseSize), panel);

  // Kept apart from the panel, so hiding the panel does not switch off the component that holds
  // it.
  Object& owner = world.Create("DailyMission");
  DailyMission& missions = owner.Add<DailyMission>();
  const Ref<DailyMission> shown = &missions;
  missions.panel = &panel;
  UiText& text = widgets::Node(world, sheet, "mission-text", kTextAt, kTextSize).Add<UiText>();
  text.fontSize = kTextFont;
  text.color = widgets::kInk;
  text.align = TextAlign::Center;
  text.verticalAlign = VerticalAlign::Middle;
  missions.text = &text;
  // Filled in number order, so an index in the list equals the picture's number: entry 7 is
  // "Birds/bird7", the one the right bird starts with.
  for (int bird = 0; bird < kBirdCount; ++bird) missions.birds.push_back("Birds/bird" + std::to_string(bird));
  missions.image_l =
      &Bird(world, sheet, "mission-left", -kBirdX, kFirstLeftBird, shown, &DailyMission::ShowMissionL);
  missions.image_r =
      &Bird(world, sheet, "mission-right", kBirdX, kFirstRightBird, shown, &DailyMission::ShowMissionR);
}

}  // namespace knoll
