/*
 * Shows that a scene in which nothing changes runs and draws its frames without allocating. The
 * global operator new is replaced by one that counts, a scene with many kinds of sprites and
 * interface parts is built, and a few frames are run before the count is taken, so that one-time
 * allocations fall outside the measured frames.
 */
#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "Interface.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiText.h"

namespace {
// Constant-initialised, so it is ready for allocations made while other globals are constructed;
// atomic because new may be called from any thread.
std::atomic<long> allocations{0};
}

// Every allocation of this test program is counted, so that a test can see a frame that allocates. The
// address sanitizer keeps its own allocator, which this would fight, so there the count is not taken.
#ifndef __SANITIZE_ADDRESS__
#define KNOLL_COUNTS_ALLOCATIONS 1
// The default array and nothrow forms call this one, so they are counted too. A size of zero asks
// for one byte, because malloc(0) may return null while new must not.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
// Has to be replaced along with new, since the blocks come from malloc.
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
#endif

namespace knoll::test {
namespace {

TEST(FrameAtRest, AllocatesNothing) {
#ifndef KNOLL_COUNTS_ALLOCATIONS
  GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
  Interface ui;
  ui.scene.assets.Picture("leaf", 64, 64, SDL_Color{40, 160, 60, 255});
  ui.scene.assets.Picture("stone", 32, 32, SDL_Color{120, 120, 110, 255});
  ui.scene.world.Create("camera").Add<Camera>().size = 5;
  // Eight columns by five rows, mixing two pictures, five sorting orders and six masked sprites (i
  // = 0, 7, ... 35), so that sorting and masking are part of the measured frames.
  for (int i = 0; i < 40; ++i) {
    Object& object = ui.scene.world.Create("sprite");
    object.SetPosition({(i % 8) - 4.0f, (i / 8) - 2.0f, 0});
    SpriteRenderer& sprite = object.Add<SpriteRenderer>();
    sprite.SetSprite(i % 3 ? "leaf" : "stone");
    sprite.sortingOrder = i % 5;
    if (i % 7 == 0) sprite.maskInteraction = MaskInteraction::VisibleInsideMask;
  }
  ui.scene.world.Create("mask").Add<SpriteMask>(glm::vec2{4, 4});
  UiRect& panel = ui.Rect("panel", {621, 800}, {900, 600});
  panel.object().Add<UiImage>(Color{0.95f, 0.9f, 0.8f, 1});
  UiRect& label = ui.Rect("label", {450, 300}, {800, 200}, &panel.object());
  label.object().Add<UiText>("<b>山</b>上的树 🌳 trees on the hill");
  panel.object().Add<UiButton>();
  UiRect& field = ui.Rect("field", {621, 400}, {800, 120});
  field.object().Add<UiImage>();
  UiInputField& input = field.object().Add<UiInputField>();
  input.text = &ui.scene.world.Create("typed", &field.object()).Add<UiText>();
  input.SetValue("Mei");
  UiRect& view = ui.Rect("view", {621, 2000}, {800, 400});
  UiScrollView& scroll = view.object().Add<UiScrollView>();
  scroll.viewport = &view;
  scroll.content = &ui.Rect("content", {0, 0}, {800, 1200}, &view.object());

  // Whatever is built on first use or grows to its working size must do so here.
  for (int i = 0; i < 3; ++i) {
    ui.scene.world.Frame(kFrame);
    ui.scene.renderer.DrawFrame();
  }
  const long before = allocations.load();
  ASSERT_GT(before, 0);  // the counter sees allocations at all
  for (int i = 0; i < 10; ++i) {
    ui.scene.world.Frame(kFrame);
    ui.scene.renderer.DrawFrame();
  }
  EXPECT_EQ(allocations.load() - before, 0);
  // A scene that drew nothing would also allocate nothing, so the zero above counts only if enough
  // was drawn.
  EXPECT_GT(ui.scene.renderer.Drawn().size(), 20u);
}

}  // namespace
}  // namespace knoll::test
