#include "scenes/panels/AnnounceBubble.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "scenes/Widgets.h"
#include "scenes/panels/PanelParts.h"
#include "server/ShowAnnounce.h"
#include "shell/ImageAutoFade.h"
#include "shell/JumpToUri.h"

namespace knoll {
namespace {

// The bubble hangs from just below the row of buttons at the top of the screen and grows downward with
// its text, over the sky, so that it neither covers those buttons nor reaches down to the hill.
constexpr float kBelowTop = 310;
constexpr float kFontSize = 40;
// Room around the text: the sides, and the row of the bubble's buttons below it. The box is sized for its
// text with only 90 to spare across, so the sides take less than that and a short line stays whole.
constexpr glm::vec2 kPadding{60, 110};

}  // namespace

void BuildAnnounceBubble(World& world, Object& canvas) {
  Object& bubble = widgets::Panel(world, canvas, "announce", "Panels/paper", {0, -kBelowTop}, {490, 250});
  UiRect& box = *bubble.Get<UiRect>();
  box.anchorMin = box.anchorMax = {0.5f, 1};
  box.pivot = {0.5f, 1};

  Object& words = widgets::Node(world, bubble, "announce-text", {0, kPadding.y / 2}, -kPadding);
  UiRect& wordsRect = *words.Get<UiRect>();
  wordsRect.anchorMin = {0, 0};
  wordsRect.anchorMax = {1, 1};
  UiText& text = words.Add<UiText>();
  text.fontSize = kFontSize;
  text.color = widgets::kInk;
  text.overflow = true;
  text.verticalAlign = VerticalAlign::Middle;

  UiButton& next = widgets::Button(world, bubble, "announce-next", "Buttons/ok", {0, 0}, {96, 96});
  UiRect& nextRect = *next.object().Get<UiRect>();
  nextRect.anchorMin = nextRect.anchorMax = {1, 0};
  nextRect.anchoredPosition = {-64, 58};

  UiButton& link = panel::TextButton(world, bubble, "announce-link", "b-new-activity", {0, 0}, {260, 84});
  UiRect& linkRect = *link.object().Get<UiRect>();
  linkRect.anchorMin = linkRect.anchorMax = {0, 0};
  linkRect.anchoredPosition = {170, 58};
  link.object().Add<JumpToUri>().id = "home";
  link.object().SetActive(false);

  ShowAnnounce& announce = bubble.Add<ShowAnnounce>();
  announce.text = &text;
  announce.button = &next.object();
  announce.uri_button = &link.object();
  // Once the last page is read the bubble fades at once.
  bubble.Add<ImageAutoFade>().wait_beforeFadeOff = false;
}

}  // namespace knoll
