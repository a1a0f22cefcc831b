#include "engine/Object.h"
#include "neighbours/SaveCloudMaster.h"
#include "neighbours/SaveCloudMasterState.h"
#include "shell/EntreSceneState.h"
#include "tests/support/GameHarness.h"

namespace knoll {
namespace {

const std::string kOwn = "0123456789abcdef0123456789abcdef";
const std::string kHost = "fedcba9876543210fedcba9876543210";

/// The sharing component of a hill whose time is not trusted, so that it shares nothing by itself.
class SaveCloudMasterTest : public test::GameHarness {
 protected:
  SaveCloudMasterTest() {
    EntreStatics().seed_id = kOwn;
    EntreStatics().lastRealTime = *platform::DateTime::Make(2026, 6, 15, 10);
    master_ = &world->Create("sharing").Add<SaveCloudMaster>();
    Frames(1);
  }

  /// The sealed document of a share of this hill id, as another player's game uploads it.
  std::string Share(const std::string& id, const std::string& name = "B") {
    store->Save("neighbor_langue", 2, "other.hlf");
    store->Save("neighbor_name", name, "other.hlf");
    store->Save("neighbor_id", id, "other.hlf");
    store->Put("neighbor_trees",
               platform::Json::array({{{"Species", 25},
                                       {"Birthday", "2026-05-01T09:00:00"},
                                       {"Scale", {1, 1, 1}},
                                       {"Position", {1, 0, 0}},
                                       {"LayerValue", 1},
                                       {"LeftDay", 60}}}),
               "other.hlf");
    return store->FileBytes("other.hlf");
  }

  SaveCloudMaster* master_;
};

TEST_F(SaveCloudMasterTest, AValidShareBecomesTheHillShownAndIsNotedAsVisited) {
  SaveCloudMaster::SaveAllNeighborId(kHost + ";aaaa;" + kHost);
  ASSERT_TRUE(master_->CheckNeighborIfValid(Share(kHost, "Bob")));
  const SaveCloudMasterState& hill = SaveCloudStatics();
  EXPECT_EQ(hill.neighbor_id, kHost);
  EXPECT_EQ(hill.neighbor_name, "B");
  EXPECT_EQ(hill.neighbor_langue, 2);
  EXPECT_EQ(hill.neighbor_trees.size(), 1u);
  EXPECT_EQ(store->Load<std::string>("neighbor_id", "Hill.hlf"), kHost);
  EXPECT_EQ(SaveCloudMaster::GetAllNeighborId(), "aaaa;" + kHost);
  // The same hill again today is no visit.
  EXPECT_FALSE(master_->CheckNeighborIfValid(Share(kHost)));
}

TEST_F(SaveCloudMasterTest, ASharePassedOverChangesNothing) {
  ASSERT_TRUE(master_->CheckNeighborIfValid(Share(kHost)));
  const std::string shown = store->FileBytes("Hill.hlf");
  const std::string blocked = "11111111111111111111111111111111";
  SaveCloudMaster::AddForbidden(blocked);
  for (const std::string& document :
       {Share(kOwn), Share(blocked), std::string("not sealed"), Share("short")}) {
    EXPECT_FALSE(master_->CheckNeighborIfValid(document));
    EXPECT_EQ(SaveCloudStatics().neighbor_id, kHost);
    EXPECT_EQ(store->FileBytes("Hill.hlf"), shown);
  }
  // A blocked hill is noted as seen today before it is refused; the own hill never is.
  EXPECT_TRUE(SaveCloudMaster::HaveVisitedToday(blocked, false));
  EXPECT_FALSE(SaveCloudMaster::HaveVisitedToday(kOwn, false));
}

}  // namespace
}  // namespace knoll
