/*
 * Runs HillToNormal for one frame and checks that the tree list stored in Hill.hlf replaces the
 * player's own list in the main document, or leaves that list alone when the hill document has
 * none.
 */
#include <gtest/gtest.h>

#include "letters/HillToNormal.h"
#include "platform/store/SaveStore.h"
#include "tests/support/GameHarness.h"

namespace knoll {
namespace {

class TestToolsTest : public test::GameHarness {};

TEST_F(TestToolsTest, TheVisitedHillsTreesBecomeThePlayersOwn) {
  const platform::Json trees = platform::Json::parse(R"([{"Species":25,"LeftDay":30}])");
  store->Put("neighbor_trees", trees, "Hill.hlf");
  store->Put("all_my_trees", platform::Json::array(), platform::SaveStore::kMainDocument);
  world->Create("tool").Add<HillToNormal>();
  Frames(1);
  EXPECT_EQ(store->Get("all_my_trees", platform::SaveStore::kMainDocument), trees);

  // Without a visited hill the player's trees stay as they are.
  store->DeleteKey("neighbor_trees", "Hill.hlf");
  // The first half filled the player's list, so it is emptied again; the empty array expected
  // below then shows that nothing was copied.
  store->Put("all_my_trees", platform::Json::array(), platform::SaveStore::kMainDocument);
  world->Create("tool").Add<HillToNormal>();
  Frames(1);
  EXPECT_EQ(store->Get("all_my_trees", platform::SaveStore::kMainDocument), platform::Json::array());
}

}  // namespace
}  // namespace knoll
