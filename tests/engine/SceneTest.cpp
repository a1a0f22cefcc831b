/*
 * Checks when a world swaps its scenes. The fixture registers builders under names, and the test's
 * load requests are carried out by later frames, not by the call itself. Recorders on the built
 * objects write their lifecycle notices into one shared journal, so the comparisons pin down the
 * exact order of building and tearing down.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/World.h"

namespace knoll::test {
namespace {

using ::testing::ElementsAre;

constexpr double kFrame = 1.0 / 60;

class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    world.RegisterScene("start", [this](World& w) { w.Create("starter").Add<Recorder>(journal); });
    world.RegisterScene("hill", [this](World& w) {
      Object& hill = w.Create("hill");
      w.Create("tree", &hill).Add<Recorder>(journal);
      // A child made in the builder is already there when the parent is created.
      hill.Add<Recorder>(journal);
    });
  }
  std::vector<std::string> journal;  // outlives the world, which writes to it as it ends
  World world;
};

TEST_F(Scenes, ActivationWaitsUntilItIsAllowed) {
  auto load = world.LoadScene("hill");
  load->allowActivation = false;
  world.Frame(kFrame);
  // A second frame shows that the load stays held for as long as activation is refused, not just
  // for one frame.
  world.Frame(kFrame);
  EXPECT_FALSE(load->done);
  EXPECT_EQ(world.Find("hill"), nullptr);
  load->allowActivation = true;
  world.Frame(kFrame);
  EXPECT_TRUE(load->done);
  EXPECT_EQ(world.SceneName(), "hill");
  EXPECT_THAT(journal, ElementsAre("tree created", "tree activated", "hill created", "hill activated"));
}

TEST_F(Scenes, ALoadReplacesTheSceneButKeepsWhatIsKeptAcrossLoads) {
  world.LoadScene("start");
  world.Frame(kFrame);
  Object& keeper = world.Create("keeper");
  world.KeepAcrossLoads(keeper);
  world.Frame(kFrame);
  // Drops the notices from the start scene's own creation, so that only the frame of the swap is
  // compared.
  journal.clear();
  world.LoadScene("hill");
  world.Frame(kFrame);
  // The old scene still gets its step in the frame that replaces it, and it is gone before the
  // first object of the new one is created.
  EXPECT_THAT(journal, ElementsAre("starter step", "starter deactivated", "starter destroyed", "tree created",
                                   "tree activated", "hill created", "hill activated"));
  EXPECT_NE(world.Find("keeper"), nullptr);
  EXPECT_EQ(world.Find("starter"), nullptr);
}

TEST_F(Scenes, AnUnknownSceneIsAnErrorNotAHang) {
  std::vector<std::string> errors;
  world.onError = [&](const std::string& e) { errors.push_back(e); };
  auto load = world.LoadScene("nowhere");
  world.Frame(kFrame);
  EXPECT_FALSE(load->done);
  // The error comes once, within the frame, and the load never counts as done.
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace knoll::test
