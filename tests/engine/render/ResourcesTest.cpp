/*
 * Looks up pictures and texts by path in a temporary asset folder and checks their table data,
 * sharing, reports of missing files and release. The fixture writes the files before a test asks
 * for them and collects missing paths in a list. The second argument of a lookup is the scene the
 * load is made for, which decides when it may be let go.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SoftwareTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace knoll::test {
namespace {

constexpr double kFrame = 1.0 / 60;

class ResourcesByPath : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.assets.Picture("Trees/prunus", 256, 512, SDL_Color{10, 200, 10, 255});
    scene.assets.Picture("Flower/flower1", 64, 64, SDL_Color{200, 10, 10, 255});
    // The flower's row has a pivot that is not a number and a negative scale, to exercise the
    // fallback for each cell.
    scene.assets.Write("sprites.csv",
                       "path,width,height,pivot_x,pivot_y,pixels_per_unit\n"
                       "Trees/prunus,256,512,0.5,0,200\n"
                       "Flower/flower1,64,64,oops,0.5,-3\n");
    scene.assets.Write("menu.csv", "id,cn,en\nb-ok,好,OK\n");
    scene.resources.onMissing = [this](const std::string& path) { missing.push_back(path); };
    scene.world.RegisterScene("hill", [](World&) {});
  }
  DrawnWorld scene{100, 100};
  std::vector<std::string> missing;
};

TEST_F(ResourcesByPath, TakesPivotAndPixelsPerUnitFromTheTable) {
  const Sprite tree = scene.resources.Picture("Trees/prunus", 0);
  EXPECT_EQ(tree.pivot, glm::vec2(0.5f, 0));
  EXPECT_EQ(tree.pixelsPerUnit, 200);
  // 256 / 200 = 1.28 and 512 / 200 = 2.56.
  EXPECT_EQ(tree.SizeInUnits(), glm::vec2(1.28f, 2.56f));
  // A row that does not read falls back, cell by cell, to the centre and 128 pixels a unit.
  const Sprite flower = scene.resources.Picture("Flower/flower1", 0);
  EXPECT_EQ(flower.pivot, glm::vec2(0.5f, 0.5f));
  EXPECT_EQ(flower.pixelsPerUnit, 128);
  EXPECT_TRUE(missing.empty());
}

TEST_F(ResourcesByPath, SharesWhatIsLoadedAndReadsTextAssets) {
  const Sprite a = scene.resources.Picture("Trees/prunus", 0);
  const Sprite b = scene.resources.Picture("Trees/prunus", 0);
  // The same texture, not merely an equal picture, must come back from the second lookup.
  EXPECT_EQ(a.texture, b.texture);
  auto menu = scene.resources.Text("menu", 0);
  ASSERT_TRUE(menu);
  EXPECT_THAT(*menu, ::testing::HasSubstr("b-ok"));
}

TEST_F(ResourcesByPath, AMissingPictureIsReportedAndDrawsNothing) {
  Camera& camera = scene.world.Create("camera").Add<Camera>();
  // The camera gives the frame a view, so that the empty drawn list can be put down to the empty
  // sprite.
  camera.size = 1;
  SpriteRenderer& sprite = scene.world.Create("ghost").Add<SpriteRenderer>();
  sprite.SetSprite("Trees/nothing");
  EXPECT_TRUE(sprite.sprite.Empty());
  EXPECT_FALSE(scene.resources.Text("nowhere", 0));
  EXPECT_THAT(missing, ::testing::ElementsAre("Trees/nothing", "nowhere"));
  scene.renderer.DrawFrame();
  EXPECT_TRUE(scene.renderer.Drawn().empty());
}

TEST_F(ResourcesByPath, ASceneReleasesWhatItLoadedButKeptObjectsKeepTheirs) {
  SpriteRenderer& kept = scene.world.Create("kept").Add<SpriteRenderer>();
  scene.world.KeepAcrossLoads(kept.object());
  kept.SetSprite("Trees/prunus");  // loaded for an object kept across loads
  scene.world.Create("passing").Add<SpriteRenderer>().SetSprite("Flower/flower1");
  ASSERT_TRUE(scene.resources.Text("menu", scene.world.SceneId()));
  // Two pictures and one text.
  EXPECT_EQ(scene.resources.LoadedCount(), 3u);

  // The new scene makes nothing, so after the change only the tree held by the kept object
  // remains. The flower and the menu go with the old scene, which takes the count from 3 to 1.
  scene.world.LoadScene("hill");
  scene.world.Frame(kFrame);
  scene.world.Frame(kFrame);
  EXPECT_EQ(scene.resources.LoadedCount(), 1u);
  EXPECT_FALSE(kept.sprite.Empty());
  // The kept picture is still the shared one.
  EXPECT_EQ(scene.resources.Picture("Trees/prunus", scene.world.SceneId()).texture, kept.sprite.texture);
}

}  // namespace
}  // namespace knoll::test
