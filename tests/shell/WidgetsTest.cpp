/*
 * Drives the small screen widgets through a simulated run: each test builds its objects in the
 * fixture's world under one canvas, advances the run with Run, then raises events or hides and
 * shows objects and checks what the widgets did. Two tests need no world and check the drawing
 * order and speech box arithmetic directly. Components wired up by hand get a frame before their
 * first event, so that they have started and are listening. Saved preferences, the clock and the
 * shared static state are the other inputs.
 */
#include <gtest/gtest.h>

#include "HillFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "shell/ClickDisableButton.h"
#include "shell/DialogBox.h"
#include "shell/DisableWhileNoInternet.h"
#include "shell/EntreSceneState.h"
#include "shell/OffLineTip.h"
#include "shell/PageControl.h"
#include "shell/Pinch.h"
#include "shell/RedDot.h"
#include "shell/RenderOrder.h"
#include "shell/Slide.h"
#include "shell/TextScrollController.h"
#include "shell/TrustedTime.h"

namespace knoll::test {
namespace {

class Widgets : public HillFixture {
 protected:
  Widgets() {
    canvas = &world.Create("Canvas");
    canvas->Add<Canvas>();
  }

  // The new object hangs under the canvas unless a parent is given. It gets a rectangle and an
  // image before the button, and the object itself is reached through the returned button's
  // object().
  UiButton& Button(const char* name, Object* parent = nullptr) {
    Object& object = world.Create(name, parent ? parent : canvas);
    object.Add<UiRect>();
    object.Add<UiImage>();
    return object.Add<UiButton>();
  }

  Object* canvas = nullptr;
};

TEST(DrawingOrder, LowerIsInFrontAndFarHeightsAreHeld) {
  // A unit of height is worth 1000 orders, counted downwards, so two units make 2000. At 40 the
  // plain product would be -40000, which is held at -32000.
  EXPECT_EQ(SortingOrderFor(1.5f) - SortingOrderFor(3.5f), 2000);
  EXPECT_EQ(SortingOrderFor(-0.0015f), 1);
  EXPECT_EQ(SortingOrderFor(40), -32000);
  EXPECT_EQ(SortingOrderFor(-40), 32000);
}

TEST_F(Widgets, AOneShotOrderSetsTheSpriteAndGoes) {
  Object& tree = world.Create("tree");
  tree.SetLocalPosition({0, 3, 0});
  auto& sprite = tree.Add<SpriteRenderer>();
  tree.Add<RenderOrder>();
  // The order is already there when Add returns, with no frame in between. The frame below only
  // lets the component remove itself; the sprite keeps its order without it.
  EXPECT_EQ(sprite.sortingOrder, -2000);
  Run(kFrame);
  EXPECT_EQ(tree.Get<RenderOrder>(), nullptr);
}

TEST_F(Widgets, PagesTurnByButtonsAndSwipesAndStopAtTheEnds) {
  Object& panel = world.Create("panel", canvas);
  auto& pages = panel.Add<PageControl>();
  for (const char* name : {"p0", "p1", "p2"}) pages.pages.push_back(&world.Create(name, &panel));
  UiButton& last = Button("last", &panel);
  UiButton& next = Button("next", &panel);
  pages.lastButton = &last;
  pages.nextButton = &next;
  Run(kFrame);
  // One click and one swipe to the left both go forward, taking the index from 0 to 2, the last of
  // three pages.
  next.onClick.Raise();
  SlideStatics().SlideToLeft.Raise();
  EXPECT_EQ(pages.index, 2);
  EXPECT_FALSE(next.object().ActiveSelf()) << "no next button on the last page";
  EXPECT_TRUE(pages.pages[2]->ActiveSelf());
  EXPECT_FALSE(pages.pages[1]->ActiveSelf());
  pages.Next();
  EXPECT_EQ(pages.index, 2);
  pages.stop_turnPage = true;
  SlideStatics().SlideToRight.Raise();
  EXPECT_EQ(pages.index, 2) << "paused";
  pages.stop_turnPage = false;
  // Three clicks for two pages: the index goes 2, 1, 0 and the third click, on a button that is
  // hidden by then, must not take it to -1.
  last.onClick.Raise();
  last.onClick.Raise();
  last.onClick.Raise();
  EXPECT_EQ(pages.index, 0);
  EXPECT_FALSE(last.object().ActiveSelf()) << "no previous button on page 0";
  panel.SetActive(false);
  SlideStatics().SlideToLeft.Raise();
  EXPECT_EQ(pages.index, 0) << "a hidden panel hears no swipes";
}

TEST_F(Widgets, TheEighthClickedDotIsTheLastThatEverShows) {
  // Seven earlier clicks are on record, so the click below makes the count eight, the point from
  // which dots stop showing.
  prefs.SetInt("red_dot", 7);
  UiButton& first = Button("first");
  Object& dot = world.Create("dot", &first.object());
  dot.Add<RedDot>();
  Run(kFrame);
  first.onClick.Raise();
  Run(kFrame);
  EXPECT_EQ(prefs.GetInt("red_dot"), 8);
  EXPECT_TRUE(first.object().Children().empty()) << "the clicked dot is gone";

  UiButton& second = Button("second");
  world.Create("dot", &second.object()).Add<RedDot>();
  Run(kFrame);
  EXPECT_TRUE(second.object().Children().empty()) << "after eight, dots remove themselves at once";
}

TEST(SpeechBox, KeptInsideTheCanvas) {
  DialogBox box;
  // The point placed lies 0.4 of the way across the box's width of 1132 and on its bottom edge,
  // with a margin of 10. On the 1242 by 2688 canvas x is therefore held between 462.8 and 552.8
  // and y between 10 and 2101, and (500, 900) passes unchanged.
  EXPECT_EQ(BoxPlace({0, 0}, box), glm::vec2(10 + 0.4f * 1132, 10));
  EXPECT_EQ(BoxPlace({5000, 5000}, box), glm::vec2(1242 - 0.6f * 1132 - 10, 2688 - 577 - 10));
  EXPECT_EQ(BoxPlace({500, 900}, box), glm::vec2(500, 900));
}

TEST_F(Widgets, ATextTallerThanItsBoxScrollsFromItsStart) {
  Object& box = world.Create("box", canvas);
  auto& rect = box.Add<UiRect>();
  rect.size = {600, 200};
  box.Add<UiText>().fontSize = 40;
  auto& pinch = box.Add<Pinch>();
  auto& scroll = box.Add<TextScrollController>();
  Run(kFrame);
  EXPECT_FALSE(pinch.zoom);
  EXPECT_FALSE(pinch.moveLeftRight);

  std::string tall;
  for (int i = 0; i < 20; ++i) tall += "A line of the diary.\n";
  scroll.UpdateContentText(tall);
  ASSERT_TRUE(scroll.needScroll);
  // UpdateContentText has grown the rectangle to the text's height, so what exceeds the 200 set
  // above is the distance to scroll. It is split evenly about the centre: an overflow of 600 would
  // allow -300 to 300 and start at -300.
  const float overflow = rect.size.y - 200;
  EXPECT_GT(overflow, 0);
  EXPECT_FLOAT_EQ(pinch.up, overflow / 2);
  EXPECT_FLOAT_EQ(pinch.down, -overflow / 2);
  EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -overflow / 2);

  scroll.UpdateContentText("Short.");
  EXPECT_FALSE(scroll.needScroll);
  // The box's first height has to be remembered by the controller, because the tall text has
  // overwritten it in the rectangle.
  EXPECT_FLOAT_EQ(rect.size.y, 200);
  EXPECT_EQ(rect.anchoredPosition, glm::vec2(0, 0));
  EXPECT_EQ(pinch.up, 0);
}

TEST_F(Widgets, AOneShotButtonStaysOffUntilShownAgain) {
  UiButton& button = Button("once");
  button.object().Add<ClickDisableButton>();
  button.onClick.Raise();
  EXPECT_FALSE(button.IsEnabled());
  // Enabling the button directly does not count as showing it again: the next frame undoes it.
  // Only hiding and showing the object resets the one shot.
  button.SetEnabled(true);
  Run(kFrame);
  EXPECT_FALSE(button.IsEnabled()) << "switched off again";
  button.object().SetActive(false);
  button.object().SetActive(true);
  EXPECT_TRUE(button.IsEnabled());
}

TEST_F(Widgets, WithoutTrustedTimeTheGatedControlsStopAndTheTipRechecksForTenSeconds) {
  UiButton& gated = Button("gated");
  {
    // The batch holds back the component's waking until onlyStopButton is set. Without it the
    // default would apply, which hides the whole object, as the plant below shows.
    World::Batch batch(world);
    gated.object().Add<DisableWhileNoInternet>().onlyStopButton = true;
  }
  EXPECT_TRUE(gated.object().ActiveSelf());
  EXPECT_FALSE(gated.Interactable());
  Object& hidden = world.Create("plant", canvas);
  hidden.Add<DisableWhileNoInternet>();
  EXPECT_FALSE(hidden.ActiveSelf());

  Object& tip = world.Create("offline", canvas);
  // Hidden while it is put together, so that the tip's routine begins with the SetActive(true)
  // below, when the sign and its child exist.
  tip.SetActive(false);
  tip.Add<UiRect>();
  auto& sign = tip.Add<UiImage>();
  Object& words = world.Create("Image", &tip);
  auto& offline = tip.Add<OffLineTip>();
  tip.SetActive(true);
  EXPECT_TRUE(sign.IsEnabled());
  EXPECT_TRUE(words.ActiveSelf());
  Run(10.5);
  EXPECT_FALSE(offline.coro) << "ten checks a second apart, then it rests";

  tip.SetActive(false);
  tip.SetActive(true);
  Run(2.5);
  ASSERT_TRUE(offline.coro);
  tip.SetActive(false);
  EXPECT_FALSE(offline.coro) << "a routine cut short by hiding releases its flag";
  tip.SetActive(true);
  ASSERT_TRUE(offline.coro) << "so showing the tip again starts a new one";

  EntreSceneState& entre = EntreStatics();
  // Trust needs the flags, the board's time in Beijing time and a recent local reading to agree.
  // They are set together between two checks, so the next one, at most a second away, finds them
  // complete.
  entre.realTime = entre.latestVersion = true;
  entre.boardTime = BeijingTime(clock.UtcNow());
  entre.lastRealTime = clock.LocalNow();
  Run(1.5);
  EXPECT_FALSE(sign.IsEnabled()) << "trusted again: the sign goes";
  EXPECT_FALSE(words.ActiveSelf());
  EXPECT_FALSE(offline.coro);
}

}  // namespace
}  // namespace knoll::test
