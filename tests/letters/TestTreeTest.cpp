/*
 * Checks that an enabled TestTree plants a tree with the species, age and position set on it, or a
 * sunflower when its testTree flag is off. The fixture constructor creates the layer objects and
 * registers both template sets before the test body adds a tool.
 */
#include "letters/TestTree.h"

#include <gtest/gtest.h>

#include "../garden/GardenFixture.h"
#include "garden/Sunflower.h"
#include "garden/TreeSelf.h"
#include "scenes/garden/Garden.h"

namespace knoll {
namespace {

class TestTreeTest : public test::GardenFixture {
 protected:
  TestTreeTest() {
    for (const char* layer : {"Hill", "WaterFall", "Rock", "Cliff"}) world.Create(layer);
    RegisterTreeTemplates(world);
    RegisterFlowerTemplates(world);
  }
};

TEST_F(TestTreeTest, PlacesATreeOfItsAgeOrAFlowerWhereItIsTold) {
  {
    // As a scene holds them: their fields are set before they are enabled.
    World::Batch batch(world);
    TestTree& tool = world.Create("tool").Add<TestTree>();
    tool.t = Tree::ginkgo;
    // Negative hours lie in the past: -10 gives a birthday ten hours before now, read back below
    // as days times 24.
    tool.hours = -10;
    tool.position = {1.5f, 2, 0};
    world.Create("flowerTool").Add<TestTree>().testTree = false;
  }
  Seconds(1);
  const TreeSelf* ginkgo = nullptr;
  for (const TreeSelf* tree : world.FindAll<TreeSelf>())
    if (tree->me && tree->me->Species == Tree::ginkgo) ginkgo = tree;
  ASSERT_TRUE(ginkgo);
  EXPECT_NEAR(clock.LocalNow().DaysSince(ginkgo->me->Birthday) * 24, 10, 1e-6);
  EXPECT_EQ(ginkgo->me->Position, glm::vec3(1.5f, 2, 0));
  EXPECT_EQ(world.FindAll<Sunflower>().size(), 1u);
}

}  // namespace
}  // namespace knoll
