/*
 * Checks how a Canvas maps its pixels to the screen, how nested UiRects turn anchors, pivot and
 * size into frames, and which element ends up on top. Apart from the scale cases, the tests build
 * an Interface, whose 621 by 1344 screen gives a canvas of 1242 by 2688 at scale 0.5. Drawing is
 * judged by pixels read back after DrawFrame and taps by RaycastUi, with no world frame run first.
 */
#include <gtest/gtest.h>

#include "Interface.h"
#include "engine/ui/UiText.h"

namespace knoll::test {
namespace {

TEST(CanvasScale, FitsTheReferenceSizeAndGrowsAlongTheOtherSide) {
  struct Case {
    int width, height;
    float scale;
    glm::vec2 size;
  };
  // The expected scale is the smaller of width / 1242 and height / 2688, and the size is the
  // screen divided by it: 1000 by 1344 gives min(0.805, 0.5) = 0.5, hence 2000 by 2688.
  const Case cases[] = {
      {1242, 2688, 1, {1242, 2688}},
      {621, 1344, 0.5f, {1242, 2688}},
      {1000, 1344, 0.5f, {2000, 2688}},  // wider than a phone: the canvas widens
      {621, 2000, 0.5f, {1242, 4000}},   // taller: it grows upward
  };
  for (const Case& c : cases) {
    World world;
    ScreenOf(world) = {c.width, c.height};
    Canvas& canvas = world.Create("canvas").Add<Canvas>();
    EXPECT_FLOAT_EQ(canvas.Scale(), c.scale) << c.width << "x" << c.height;
    EXPECT_EQ(canvas.Size(), c.size) << c.width << "x" << c.height;
  }
}

TEST(CanvasScale, AnchorsPivotsAndStretchPlaceRectangles) {
  Interface ui;
  ScreenOf(ui.scene.world) = {1000, 1344};  // a canvas of 2000 by 2688
  Object& panel = ui.scene.world.Create("panel", &ui.canvas.object());
  UiRect& rect = panel.Add<UiRect>();
  rect.anchorMin = rect.anchorMax = {1, 1};  // the top right corner
  rect.pivot = {1, 1};
  rect.size = {200, 100};
  rect.anchoredPosition = {-10, -20};
  UiFrame frame = rect.Frame();
  EXPECT_EQ(frame.CanvasPoint(frame.high), glm::vec2(1990, 2668));
  EXPECT_EQ(frame.CanvasPoint(frame.low), glm::vec2(1790, 2568));

  Object& fill = ui.scene.world.Create("fill", &panel);
  UiRect& inner = fill.Add<UiRect>();
  inner.Stretch();
  // With stretched anchors the size is added to the parent's: 200 - 20 by 100 - 20 leaves 180 by
  // 80, with the low corner at (1790 + 10, 2568 + 10).
  inner.size = {-20, -20};  // a margin of ten all round
  frame = inner.Frame();
  EXPECT_EQ(frame.CanvasPoint(frame.low), glm::vec2(1800, 2578));
  EXPECT_EQ(frame.Size(), glm::vec2(180, 80));

  // The pivot stays at (1990, 2668), so the panel's low corner moves to (1590, 2468); the margin
  // doubles to 20 with it, which gives (1610, 2488).
  panel.SetLocalScale({2, 2, 1});  // scaled about its pivot, the corner
  frame = inner.Frame();
  EXPECT_EQ(frame.CanvasPoint(frame.low), glm::vec2(1610, 2488));
}

TEST(CanvasScale, DrawsAfterTheWorldInHierarchyOrder) {
  Interface ui;
  ui.Rect("under", {300, 300}, {200, 200}).object().Add<UiImage>(Color{1, 0, 0, 1});
  ui.Rect("over", {400, 300}, {200, 200}).object().Add<UiImage>(Color{0, 0, 1, 1});
  ui.scene.renderer.DrawFrame();
  const auto at = [&](glm::vec2 p) {
    const glm::vec2 d = ui.Device(p);
    return ui.scene.target.Pixel(static_cast<int>(d.x), static_cast<int>(d.y));
  };
  // The squares cover x 200..400 and 300..500, so 250 lies on red alone, 350 on both and 800 on
  // neither.
  EXPECT_TRUE(SameColor(at({250, 300}), {255, 0, 0, 255}));
  EXPECT_TRUE(SameColor(at({350, 300}), {0, 0, 255, 255}));
  EXPECT_TRUE(SameColor(at({800, 300}), {0, 0, 0, 255}));
}

TEST(CanvasScale, AHigherOrderDrawsAndCatchesTapsOnTopEvenWhenSetAfterActivation) {
  Interface ui;
  Object& low = ui.Rect("low", {300, 300}, {200, 200}).object();
  low.Add<UiImage>(Color{1, 0, 0, 1});
  Canvas& upper = ui.scene.world.Create("upper").Add<Canvas>();
  Object& high = ui.scene.world.Create("high", &upper.object());
  UiRect& rect = high.Add<UiRect>();
  rect.anchorMin = rect.anchorMax = {0, 0};
  rect.anchoredPosition = {300, 300};
  rect.size = {200, 200};
  high.Add<UiImage>(Color{0, 0, 1, 1});
  // Activated after the first canvas: on top while both are at order 0.
  EXPECT_EQ(RaycastUi(ui.scene.world, ui.canvas.ToScreen({300, 300})), &high);
  // Both canvases are already active, so the raycast and the draw must each go by the order as it
  // stands now.
  upper.sortOrder = -1;
  ui.canvas.sortOrder = 0;
  EXPECT_EQ(RaycastUi(ui.scene.world, ui.canvas.ToScreen({300, 300})), &low);
  ui.scene.renderer.DrawFrame();
  const glm::vec2 d = ui.Device({300, 300});
  EXPECT_TRUE(
      SameColor(ui.scene.target.Pixel(static_cast<int>(d.x), static_cast<int>(d.y)), {255, 0, 0, 255}));
}

TEST(CanvasScale, ListsTheTextsThatShow) {
  Interface ui;
  ui.Rect("title", {621, 2000}, {800, 100}).object().Add<UiText>("<b>山丘</b>");
  // An alpha below zero counts as invisible, just as an inactive object does further down.
  ui.Rect("faded", {621, 1800}, {800, 100}).object().Add<UiText>("gone").color.a = -0.2f;
  UiRect& hidden = ui.Rect("hidden", {621, 1600}, {800, 100});
  hidden.object().Add<UiText>().SetPlainText("<b>typed</b>");
  EXPECT_EQ(ShownTexts(ui.scene.world), (std::vector<std::string>{"山丘", "<b>typed</b>"}));
  hidden.object().SetActive(false);
  EXPECT_EQ(ShownTexts(ui.scene.world), std::vector<std::string>{"山丘"});
}

}  // namespace
}  // namespace knoll::test
