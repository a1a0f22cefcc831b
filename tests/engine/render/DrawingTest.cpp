#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SoftwareTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace knoll::test {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kBlack{0, 0, 0, 255};

/// A 200 by 100 drawable looking at the world through a camera of size 1 at the origin: 50 pixels a unit,
/// the world's origin at pixel (100, 50).
class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.assets.Picture("white", 64, 64, kWhite);
    scene.assets.Picture("grey", 64, 64, SDL_Color{128, 128, 128, 255});
    Camera& camera = scene.world.Create("camera").Add<Camera>();
    camera.size = 1;
    camera.object().SetPosition({0, 0, -10});
  }

  SpriteRenderer& Sprite(const char* picture, glm::vec2 at, int layer = 0, int order = 0) {
    Object& object = scene.world.Create(picture);
    object.SetPosition({at, 0});
    SpriteRenderer& sprite = object.Add<SpriteRenderer>();
    sprite.SetSprite(picture);
    sprite.sortingLayer = layer;
    sprite.sortingOrder = order;
    return sprite;
  }

  SDL_Color At(glm::vec2 world) {  // the pixel that shows a world point
    return scene.target.Pixel(static_cast<int>(100 + world.x * 50), static_cast<int>(50 - world.y * 50));
  }

  DrawnWorld scene{200, 100};
};

TEST_F(Drawing, SortsByLayerThenOrderThenCreation) {
  // Made in a scrambled order; drawn back to front.
  SpriteRenderer& airLow = Sprite("white", {0, 0}, 5, -3);
  SpriteRenderer& hillHigh = Sprite("white", {0, 0}, 1, 7);
  SpriteRenderer& hillLowFirst = Sprite("white", {0, 0}, 1, 0);
  SpriteRenderer& backdrop = Sprite("white", {0, 0}, 0, 100);
  SpriteRenderer& hillLowSecond = Sprite("white", {0, 0}, 1, 0);
  scene.renderer.DrawFrame();
  EXPECT_THAT(scene.renderer.Drawn(),
              ::testing::ElementsAre(&backdrop, &hillLowFirst, &hillLowSecond, &hillHigh, &airLow));
}

TEST_F(Drawing, TheLastDrawnShowsInFrontAndLayersAreFoundByName) {
  SpriteRenderer& front = Sprite("grey", {0, 0});
  SpriteRenderer& back = Sprite("white", {0, 0});
  ASSERT_TRUE(front.SetSortingLayerName("Rock"));
  ASSERT_TRUE(back.SetSortingLayerName("Hill"));
  EXPECT_FALSE(back.SetSortingLayerName("Sea"));
  EXPECT_EQ(back.SortingLayerName(), "Hill");
  scene.renderer.DrawFrame();
  EXPECT_TRUE(SameColor(At({0, 0}), {128, 128, 128, 255}));
}

TEST_F(Drawing, SkipsWhatIsOffTheScreen) {
  // The view spans x -2..2 and y -1..1; a picture is half a unit wide.
  struct Case {
    glm::vec2 at;
    bool drawn;
  };
  const Case cases[] = {{{0, 0}, true},      {{2.2f, 0}, true},     {{2.3f, 0}, false},
                        {{0, -1.3f}, false}, {{-2.2f, 0.9f}, true}, {{-9, 9}, false}};
  for (const Case& c : cases) {
    SpriteRenderer& sprite = Sprite("white", c.at);
    scene.renderer.DrawFrame();
    const auto& drawn = scene.renderer.Drawn();
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), &sprite) != drawn.end(), c.drawn)
        << c.at.x << "," << c.at.y;
    scene.world.Destroy(sprite.object());
    scene.world.Frame(0.01);
  }
}

TEST_F(Drawing, TintsAndClampsAlphaOnlyWhenDrawn) {
  struct Case {
    Color tint;
    SDL_Color seen;
  };
  const Case cases[] = {
      {{1, 0, 0, 3}, {255, 0, 0, 255}},     // alpha past 1 draws opaque
      {{0, 1, 0, -2}, {0, 0, 0, 255}},      // below 0 draws nothing
      {{0, 0, 1, 0.5f}, {0, 0, 128, 255}},  // half over the black background
      {{2, 2, 2, 1}, {255, 255, 255, 255}},
  };
  SpriteRenderer& sprite = Sprite("white", {0, 0});
  for (const Case& c : cases) {
    sprite.color = c.tint;
    scene.renderer.DrawFrame();
    EXPECT_TRUE(SameColor(At({0, 0}), c.seen)) << c.tint.r << c.tint.g << c.tint.b << c.tint.a;
    EXPECT_EQ(sprite.color, c.tint);  // stored as set
  }
}

TEST_F(Drawing, MasksShowASpriteInsideOrOutsideTheirRectangles) {
  Object& holder = scene.world.Create("mask");
  holder.SetPosition({0.25f, 0, 0});
  holder.Add<SpriteMask>(glm::vec2{0.5f, 2});  // x 0..0.5
  SpriteRenderer& inside = Sprite("white", {0, 0.5f});
  inside.object().SetLocalScale({3, 0.4f, 1});  // x -0.75..0.75
  inside.maskInteraction = MaskInteraction::VisibleInsideMask;
  SpriteRenderer& outside = Sprite("white", {0, -0.5f});
  outside.object().SetLocalScale({3, 0.4f, 1});
  outside.maskInteraction = MaskInteraction::VisibleOutsideMask;
  scene.renderer.DrawFrame();
  EXPECT_TRUE(SameColor(At({0.25f, 0.5f}), kWhite));
  EXPECT_TRUE(SameColor(At({-0.5f, 0.5f}), kBlack));
  EXPECT_TRUE(SameColor(At({0.25f, -0.5f}), kBlack));
  EXPECT_TRUE(SameColor(At({-0.5f, -0.5f}), kWhite));
  EXPECT_TRUE(SameColor(At({0.6f, -0.5f}), kWhite));
}

TEST_F(Drawing, OverlappingMasksDrawASpriteOnce) {
  for (float x : {0.0f, 0.2f}) {
    Object& holder = scene.world.Create("mask");
    holder.SetPosition({x, 0, 0});
    holder.Add<SpriteMask>(glm::vec2{0.6f, 0.6f});
  }
  SpriteRenderer& sprite = Sprite("white", {0, 0});
  sprite.color.a = 0.5f;
  sprite.maskInteraction = MaskInteraction::VisibleInsideMask;
  scene.renderer.DrawFrame();
  // Where both masks lie the half-transparent white is blended once, not twice.
  EXPECT_TRUE(SameColor(At({0.1f, 0}), {128, 128, 128, 255}));
  EXPECT_TRUE(SameColor(At({-0.2f, 0}), {128, 128, 128, 255}));
}

TEST_F(Drawing, BatchesRunsThatShareATexture) {
  scene.renderer.Batch().copyUpright = false;  // batching is what the other renderers do
  for (int i = 0; i < 5; ++i) Sprite("white", {i * 0.1f, 0}, 0, i);
  scene.renderer.DrawFrame();
  EXPECT_EQ(scene.renderer.DrawCalls(), 1);
  // A grey sprite between the whites splits the run in three.
  Sprite("grey", {0, 0}, 0, 2).sortingOrder = 2;
  scene.renderer.DrawFrame();
  EXPECT_EQ(scene.renderer.DrawCalls(), 3);
}

TEST_F(Drawing, ProjectsBetweenScreenAndWorldWhateverTheCameraDepth) {
  Camera& camera = *Camera::Main(scene.world);
  camera.object().SetPosition({3, 1, -10});
  const glm::vec3 under = camera.ScreenToWorld({150, 75});  // screen pixels from the bottom left
  EXPECT_FLOAT_EQ(under.x, 4);
  EXPECT_FLOAT_EQ(under.y, 1.5f);
  EXPECT_FLOAT_EQ(under.z, 0);
  const glm::vec2 back = camera.WorldToScreen({4, 1.5f, 7});
  EXPECT_FLOAT_EQ(back.x, 150);
  EXPECT_FLOAT_EQ(back.y, 75);
}

TEST_F(Drawing, CopiesOrBatchesAlikeWhetherTurnedOrFlipped) {
  // A picture whose left half is white and right half grey shows the same either way it is sent.
  scene.assets.Picture("half", 64, 64, [](int x, int) {
    return x < 32 ? kWhite : SDL_Color{128, 128, 128, 255};
  });
  SpriteRenderer& flipped = Sprite("half", {-1, 0});
  flipped.flipX = true;
  SpriteRenderer& turned = Sprite("half", {1, 0});
  turned.object().SetLocalRotation(180);
  for (bool copy : {true, false}) {
    scene.renderer.Batch().copyUpright = copy;
    scene.renderer.DrawFrame();
    for (float x : {-1.0f, 1.0f}) {
      EXPECT_TRUE(SameColor(At({x - 0.15f, 0}), {128, 128, 128, 255})) << copy << x;
      EXPECT_TRUE(SameColor(At({x + 0.15f, 0}), kWhite)) << copy << x;
    }
  }
}

}  // namespace
}  // namespace knoll::test
