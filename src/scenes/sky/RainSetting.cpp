/*
 * Builds one settings row on the paper and ties its parts to a single SetRainLimit. That component
 * receives the objects of both buttons and the drop pictures from left to right, and a click only
 * calls its Down or Up, so no amount is kept here.
 */
#include "scenes/sky/RainSetting.h"

#include <fmt/format.h>

#include "engine/World.h"
#include "engine/ui/UiText.h"
#include "scenes/ButtonAction.h"
#include "scenes/Widgets.h"
#include "scenes/panels/PanelParts.h"
#include "sky/SetRainLimit.h"

namespace knoll {
namespace {

constexpr float kLabelX = -170;
constexpr glm::vec2 kLabel{520, 140};
// The row's controls fill the column of the switches above it, from 150 to 430.
constexpr glm::vec2 kStepButton{84, 100};
constexpr float kLessX = 192;
// Both are centres: 192 - 84 / 2 = 150 and 388 + 84 / 2 = 430 give the two ends of the column.
constexpr float kMoreX = 388;
constexpr float kFirstSignX = 256;
// The drops stand at 256, 290 and 324, side by side from 239 to 341, between the buttons' inner
// edges at 234 and 346. A fourth would run under the button for more.
constexpr float kSignStep = 34;
constexpr glm::vec2 kSign{34, 34};
constexpr int kSigns = 3;

}  // namespace

void BuildRainSetting(World& world, Object& paper, float y) {
  UiText& label = panel::Label(world, paper, "set-rain", {kLabelX, y}, kLabel, 54);
  label.align = TextAlign::Left;
  auto& setting = world.Create("rain-setting", &paper).Add<SetRainLimit>();
  UiButton& less = panel::TextButton(world, paper, "rain-less", "set-less", {kLessX, y}, kStepButton);
  UiButton& more = panel::TextButton(world, paper, "rain-more", "set-more", {kMoreX, y}, kStepButton);
  setting.down = &less.object();
  setting.up = &more.object();
  for (int i = 0; i < kSigns; ++i)
    setting.signs.emplace_back(
        &widgets::Picture(world, paper, fmt::format("rain-sign{}", i + 1), "Sky/dropsign",
                          {kFirstSignX + kSignStep * static_cast<float>(i), y}, kSign));
  // Each handler keeps its own copy of the Ref and tests it at the click, because it runs long
  // after this function has returned.
  const Ref<SetRainLimit> control(&setting);
  OnClick(less, [control] {
    if (control) control->Down();
  });
  OnClick(more, [control] {
    if (control) control->Up();
  });
}

}  // namespace knoll
