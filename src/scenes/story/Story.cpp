/*
 * Builds the story panel on a canvas of its own: the story's sheet above and the comment wall
 * below, both under one modal panel so that they open and close together. This code makes the
 * texts, fields and buttons and hands them to StoryDePlayer and StoryComments, which fill and
 * steer them. Clicks go straight to methods of those two components. The house menu's entry is
 * wired last, when the panel is complete.
 */
#include "scenes/story/Story.h"

#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "letters/StoryComments.h"
#include "letters/StoryDePlayer.h"
#include "scenes/ButtonAction.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Widgets.h"
#include "scenes/panels/HouseMenu.h"
#include "scenes/panels/PanelParts.h"

namespace knoll {
namespace {

// The story's sheet above, the wall's below.
constexpr glm::vec2 kStoryAt{0, 560};
// The sheet covers y from -140 to 1260 and the wall below it from -1340 to -240, which leaves a
// gap of 100 between the papers.
constexpr glm::vec2 kStorySize{1160, 1400};
constexpr glm::vec2 kTitleAt{0, 510};
// The title ends at x = 430, just short of the close button, whose left edge is at 500 - 130 / 2 =
// 435.
constexpr glm::vec2 kTitleSize{860, 270};
constexpr float kTitleFont = 72;
constexpr glm::vec2 kBodyAt{0, -130};
constexpr glm::vec2 kBodySize{1000, 900};
constexpr float kBodyFont = 48;
constexpr glm::vec2 kLinkAt{340, -620};
constexpr glm::vec2 kLinkSize{360, 110};
constexpr glm::vec2 kCloseAt{500, 620};
constexpr glm::vec2 kCloseSize{130, 130};

constexpr glm::vec2 kWallAt{0, -790};
constexpr glm::vec2 kWallSize{1160, 1100};
constexpr glm::vec2 kHeadingAt{0, 470};
constexpr glm::vec2 kHeadingSize{1000, 70};
constexpr float kHeadingFont = 44;
// The comment's box shows seven lines; the eighth is refused.
constexpr glm::vec2 kCommentAt{0, 205};
constexpr glm::vec2 kCommentSize{980, 420};
constexpr float kCommentFont = 42;
constexpr glm::vec2 kNewAt{390, -35};
// The mark fills y from -60 to -10, right under the comment's box, which ends at 205 - 420 / 2 =
// -5.
constexpr glm::vec2 kNewSize{200, 50};
constexpr float kNewFont = 40;
constexpr float kPagingY = -135;
constexpr float kPagingStep = 180;
constexpr glm::vec2 kIconSize{130, 130};
constexpr glm::vec2 kFieldAt{0, -310};
constexpr glm::vec2 kFieldSize{980, 150};
constexpr glm::vec2 kNameAt{-245, -455};
constexpr glm::vec2 kNameSize{490, 110};
constexpr glm::vec2 kSendAt{150, -455};
constexpr glm::vec2 kClearAt{380, -455};
// The name field, the send button and the clear button share one line: they cover x from -490 to
// 0, 45 to 255 and 275 to 485, within the width of the writing field above.
constexpr glm::vec2 kPillSize{210, 110};
constexpr int kCommentLimit = 400;
constexpr int kNameLimit = 16;
constexpr float kFieldText = 40;
// The margin counts on both sides: the writing field of 980 by 150 leaves 932 by 102 for its text,
// and the name field of 490 by 110 leaves 442 by 62.
constexpr float kInset = 24;
constexpr Color kFaint{0.29f, 0.22f, 0.15f, 0.55f};

// Makes a text that starts without words or a menu key, for texts that are filled in later by code
// and not looked up by a key as the labels are.
UiText& Words(World& world, Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size, float font,
              TextAlign align = TextAlign::Left) {
  UiText& text = widgets::Node(world, parent, name, at, size).Add<UiText>();
  text.fontSize = font;
  text.color = widgets::kInk;
  text.align = align;
  return text;
}

UiInputField& Field(World& world, Object& parent, const std::string& target, const std::string& hintKey,
                    glm::vec2 at, glm::vec2 size, bool multiLine) {
  return widgets::PaperField(world, parent, target, hintKey, at, size,
                             {size - glm::vec2(2 * kInset), kFieldText, kFaint, multiLine});
}

// Ties a button to a method of the wall that takes no arguments. The Ref and the method pointer
// are copied into the handler, which tests the Ref at each click.
void Does(UiButton& button, const Ref<StoryComments>& wall, void (StoryComments::*action)()) {
  OnClick(button, [wall, action] {
    if (wall) (wall.get()->*action)();
  });
}

void BuildSheet(World& world, Object& panel) {
  Object& sheet = widgets::Panel(world, panel, "story-sheet", "Panels/paper", kStoryAt, kStorySize);
  StoryDePlayer& story = sheet.Add<StoryDePlayer>();
  story.background = sheet.Get<UiImage>();
  story.t_title = &Words(world, sheet, "story-title", kTitleAt, kTitleSize, kTitleFont, TextAlign::Center);
  story.text = &Words(world, sheet, "story-text", kBodyAt, kBodySize, kBodyFont);
  UiButton& link = panel::TextButton(world, sheet, "story-link", "b-storylink", kLinkAt, kLinkSize);
  story.b_uri = &link.object();
  OnClick(link, [shown = Ref<StoryDePlayer>(&story)] {
    if (shown) shown->ToUri();
  });
  // The button hides the whole panel and not just this sheet, so the wall goes with the story.
  panel::Hides(widgets::Button(world, sheet, "story-close", "Buttons/close", kCloseAt, kCloseSize), panel);
}

void BuildWall(World& world, Object& panel) {
  Object& sheet = widgets::Panel(world, panel, "story-wall", "Panels/paper", kWallAt, kWallSize);
  panel::Label(world, sheet, "t-storywall", kHeadingAt, kHeadingSize, kHeadingFont).align = TextAlign::Center;
  StoryComments& wall = sheet.Add<StoryComments>();
  wall.showText = &Words(world, sheet, "story-comment", kCommentAt, kCommentSize, kCommentFont);
  // This twin has the same place, size and font as the shown comment, so a text wraps in it just
  // as it would there, and its length can be tried without disturbing what is on show. It is clear
  // in colour, not switched off. Change the two together, or the measure no longer fits the box.
  UiText& measure = Words(world, sheet, "story-measure", kCommentAt, kCommentSize, kCommentFont);
  measure.color = Color::Clear();
  wall.checkLimitText = &measure;
  UiText& fresh = Words(world, sheet, "story-new", kNewAt, kNewSize, kNewFont, TextAlign::Right);
  // The words are fixed here and do not come from a menu key.
  fresh.SetText("(New)");
  fresh.color = kFaint;
  wall.newMark = &fresh.object();

  const Ref<StoryComments> shown = &wall;
  // Slots count in steps of 180 from the middle: -2 and -1 stand at x = -360 and -180, 1 and 2 at
  // 180 and 360. Slot 0 stays free and parts the paging buttons from the other two.
  const auto icon = [&](const char* target, const char* picture, int slot) -> UiButton& {
    return widgets::Button(world, sheet, target, picture, {kPagingStep * static_cast<float>(slot), kPagingY},
                           kIconSize);
  };
  Does(icon("story-earlier", "Buttons/earlier", -2), shown, &StoryComments::LastPage);
  Does(icon("story-later", "Buttons/later", -1), shown, &StoryComments::NextPage);
  UiButton& latest = icon("story-latest", "Buttons/latest", 1);
  // The wall also gets the image of this button and of the dislike button, so that it can change
  // their look; the two paging buttons need only their clicks.
  wall.finalicon = latest.object().Get<UiImage>();
  Does(latest, shown, &StoryComments::LatestPage);
  UiButton& dislike = icon("story-dislike", "Buttons/dislike", 2);
  wall.dislikeIcon = dislike.object().Get<UiImage>();
  Does(dislike, shown, &StoryComments::Dislike);

  wall.inputfield = &Field(world, sheet, "story-write", "t-storycomment", kFieldAt, kFieldSize, true);
  // The limits are set on the finished fields, because the helper that makes them takes none.
  wall.inputfield->characterLimit = kCommentLimit;
  wall.inputfield_name = &Field(world, sheet, "story-name", "t-storyname", kNameAt, kNameSize, false);
  wall.inputfield_name->characterLimit = kNameLimit;
  UiButton& send = panel::TextButton(world, sheet, "story-send", "b-send", kSendAt, kPillSize);
  wall.writeButton = &send.object();
  Does(send, shown, &StoryComments::FinishTap);
  Does(panel::TextButton(world, sheet, "story-clear", "b-storyclear", kClearAt, kPillSize), shown,
       &StoryComments::MessageDeleted);
}

}  // namespace

void BuildStory(World& world, Object& houseMenu) {
  World::Batch batch(world);
  Object& canvas = widgets::ScreenCanvas(world, "StoryCanvas", canvas_order::kLetters);
  Object& panel = panel::Modal(world, canvas, "story-panel");
  BuildSheet(world, panel);
  BuildWall(world, panel);
  // Both the menu and the panel are passed, since the panel opens in the menu's place.
  OpensInstead(HouseEntry(world, houseMenu, "story", "Buttons/story", "b-story"), houseMenu, panel);
}

}  // namespace knoll
