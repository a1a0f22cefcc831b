/*
 * Builds the diary page of a neighbour and the pigeon that leads to it. One ShowNeighborDiary on
 * the modal panel holds the date, the words, the number of likes and what it needs to send up a
 * heart, and the like and report buttons call into it. The pigeon is not part of the canvas: it
 * stands on the hill and its component is given the panel.
 */
#include "scenes/neighbours/DiaryPanel.h"

#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "garden/GardenTemplates.h"
#include "neighbours/ShowNeighborDiary.h"
#include "scenes/ButtonAction.h"
#include "scenes/Widgets.h"
#include "scenes/neighbours/Birds.h"
#include "scenes/panels/PanelParts.h"
#include "shell/ImageAutoFade.h"

namespace knoll {
namespace {

constexpr glm::vec2 kPaper{1060, 1500};
constexpr glm::vec2 kPage{900, 1000};
// The like button, the count and the report button share the row at y = -610, with the count
// between the two buttons.
constexpr glm::vec2 kLikeAt{-300, -610};
constexpr glm::vec2 kLikeSize{150, 150};
// A like sends a heart up above the button, where it shows for a moment and fades.
constexpr glm::vec2 kHeartAbove{0, 190};
constexpr glm::vec2 kHeartSize{120, 120};
// These go to the heart's fade: it waits for kHeartShown seconds before fading at this speed.
constexpr float kHeartFadeSpeed = 5;
constexpr float kHeartShown = 0.3f;

UiText& Text(World& world, Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
             float font) {
  Object& node = widgets::Node(world, parent, name, at, size);
  UiText& text = node.Add<UiText>();
  text.fontSize = font;
  text.color = widgets::kInk;
  return text;
}

// Takes just the world, as it is registered as a template and has no parent to hang on. A heart
// made from it has a size but no place of its own; that comes from the page's heartPlace.
Object& BuildHeart(World& world) {
  Object& heart = world.Create("heart");
  heart.Add<UiRect>().size = kHeartSize;
  UiImage& image = heart.Add<UiImage>();
  image.SetSprite("Bubbles/heart");
  // Hearts appear near the like button, so they must not catch taps while they are shown.
  image.raycastTarget = false;
  auto& fade = heart.Add<ImageAutoFade>();
  // Lets the fade run by itself, since no call here starts it.
  fade.auto_ = true;
  fade.fadeSpeed = kHeartFadeSpeed;
  fade.waitForSeconds = kHeartShown;
  return heart;
}

}  // namespace

void BuildDiaryPanel(World& world, Object& canvas) {
  Object& panel = panel::Modal(world, canvas, "diary-panel");
  Object& paper = widgets::Panel(world, panel, "paper", "Panels/paper", {0, 0}, kPaper);
  auto& page = panel.Add<ShowNeighborDiary>();
  UiText& date = Text(world, paper, "diary-date", {0, 620}, {860, 90}, 50);
  date.color = Color::Hex(0xcd9c62);
  page.date_text = &date;
  UiText& words = Text(world, paper, "diary-page", {0, 20}, kPage, widgets::kBodySize);
  page.diary_text = &words;

  UiButton& like = widgets::Button(world, paper, "diary-like", "Bubbles/heart", kLikeAt, kLikeSize);
  // Registered while the panel is built, so the template is ready before the first like can be
  // tapped.
  RegisterTemplate(world, page.heart, BuildHeart);
  // An empty node that marks where hearts go: (-300, -610) + (0, 190) = (-300, -420). With half
  // heights of 60 and 75, a heart clears the button by 55.
  page.heartPlace = &widgets::Node(world, paper, "hearts", kLikeAt + kHeartAbove, kHeartSize);
  // The handler keeps a Ref and tests it, so a tap does nothing once the page is gone.
  OnClick(like, [shown = Ref<ShowNeighborDiary>(&page)] {
    if (shown) shown->Like();
  });
  UiText& likes = Text(world, paper, "diary-likes", {-150, -610}, {160, 110}, 64);
  likes.verticalAlign = VerticalAlign::Middle;
  page.like_num = &likes;
  UiButton& report = panel::TextButton(world, paper, "diary-report", "b-report", {250, -610}, {300, 130});
  OnClick(report, [shown = Ref<ShowNeighborDiary>(&page)] {
    if (shown) shown->Report();
  });
  panel::Hides(widgets::Button(world, paper, "diary-close", "Buttons/close", {470, 690}, {130, 130}), panel);

  // The pigeon that brings the page waits on the path below the house.
  Object& pigeon = BuildPathPigeon(world, "diaryPigeon", "diary-pigeon");
  // The pigeon gets the whole modal panel, not the page component, so it can open the view as one
  // object.
  pigeon.Add<ShowPigeon>().diaryPanel = &panel;
}

}  // namespace knoll
