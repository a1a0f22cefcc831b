/*
 * Plays the star tracing game with simulated fingers: taps are turned from world positions into
 * device positions and fed to the input, and the shared constellation state, the amount of star
 * notes and the saved store show the result. A double tap chooses a constellation, single taps on
 * its other stars complete it, and stars of another constellation count as wrong. Saved notes have
 * to be stored before Build, since they are read when the stars start. UseStarLight opens an
 * attempt and comes after Build.
 */
#include <vector>

#include <gtest/gtest.h>

#include "../shell/HillFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "garden/ObjectsMaster.h"
#include "shell/EntreSceneState.h"
#include "sky/Constellation.h"
#include "sky/ConstellationState.h"

namespace knoll {
namespace {

/// A small sky: Cassiopeia's five stars in a row, Lyra's five below them and sixteen stars of Hercules
/// lower still, each two units from the next, under a camera that sees the whole hill.
class StarGame : public test::HillFixture {
 protected:
  StarGame() {
    EntreStatics().lastRealTime = clock.LocalNow();
    Object& camera = world.Create("camera");
    // With a half height of 15.75 about y = 5.25 the camera sees heights from -10.5 to 21, so the
    // star rows between 8 and 18 are in view and can be tapped.
    camera.SetLocalPosition({0.5f, 5.25f, -10});
    camera.Add<Camera>().size = 15.75f;
    world.Create("objects").Add<ObjectsMaster>();
  }

  /// Places the stars; the first of them reads the saved notes when it starts.
  void Build() {
    for (int i = 0; i < 5; ++i) cassiopeia.push_back(Star(Stars::仙后座, {-4.0f + 2 * i, 18, 1}));
    for (int i = 0; i < 5; ++i) lyra.push_back(Star(Stars::天琴座, {-4.0f + 2 * i, 15, 1}));
    // Six stars to a row by integer division: star 14 has column 2 and row 2, which puts it at x =
    // -0.5, y = 8.
    for (int i = 0; i < 16; ++i)
      hercules.push_back(Star(Stars::武仙座, {-4.5f + i % 6 * 2.0f, 12.0f - i / 6 * 2.0f, 1}));
    Run(kFrame);
  }

  // Returns the position it was given, so that callers can keep it as the target for later taps.
  glm::vec3 Star(Stars constellation, glm::vec3 at) {
    Object& star = world.Create("star");
    star.SetLocalPosition(at);
    star.Add<Constellation>().my_constelllation = constellation;
    return at;
  }

  // Press and release each get a frame of their own, so the game sees the finger go down and then
  // up. Two taps in a row are four frames, close enough for a double tap.
  void Tap(glm::vec3 at) {
    const Camera* camera = Camera::Main(world);
    const glm::vec2 device = ScreenOf(world).ToDevice(camera->WorldToScreen(at));
    input.FingerDown(1, device);
    Run(kFrame);
    input.FingerUp(1, device);
    Run(kFrame);
  }
  void DoubleTap(glm::vec3 at) {
    Tap(at);
    Tap(at);
  }
  // The first star needs the double tap that chooses the constellation and is counted by it; the
  // others take one tap each, in the order given.
  void Trace(const std::vector<glm::vec3>& stars) {
    DoubleTap(stars[0]);
    for (size_t i = 1; i < stars.size(); ++i) Tap(stars[i]);
  }
  std::vector<int> SavedNotes() { return store.Load<std::vector<int>>("my_starNotes"); }

  ConstellationState& state = ConstellationStatics();
  std::vector<glm::vec3> cassiopeia, lyra, hercules;
};

TEST_F(StarGame, ADoubleTapChoosesAConstellationAndItsLastStarNotesItOnceADay) {
  Build();
  Constellation::UseStarLight();
  Tap(cassiopeia[0]);
  EXPECT_EQ(state.current_constelllation, Stars::none) << "a single tap chooses nothing";
  // Half a second breaks the pair. The tap that follows is then the first of a new pair, which the
  // one after it completes.
  Run(0.5);
  Tap(cassiopeia[0]);
  EXPECT_EQ(state.current_constelllation, Stars::none) << "two taps too far apart are no double tap";
  Tap(cassiopeia[0]);
  EXPECT_EQ(state.current_constelllation, Stars::仙后座);
  EXPECT_EQ(state.count, 1);
  for (int i = 1; i < 5; ++i) Tap(cassiopeia[static_cast<size_t>(i)]);
  EXPECT_TRUE(state.complete);
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::StarNote), 1);
  // Cassiopeia's note is 105 and Lyra's, in the next test, 205. The date is saved beside the list
  // without leading zeros.
  EXPECT_EQ(SavedNotes(), std::vector<int>{105});
  EXPECT_EQ(store.Load<std::string>("noteDate"), "2026-6-15");

  // A second new constellation the same night is only shown: the note of the day is taken.
  Run(11);
  Constellation::UseStarLight();
  Trace(lyra);
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::StarNote), 1);
  EXPECT_EQ(SavedNotes(), std::vector<int>{105});
}

TEST_F(StarGame, ANotedConstellationTracedAgainEndsTheAttemptWithoutANote) {
  // Cassiopeia is noted already and the date is the day before the fixture's 15 June, so the day's
  // note is still free but this constellation can't earn it.
  store.Save("my_starNotes", std::vector<int>{105});
  store.Save("noteDate", std::string("2026-6-14"));
  Build();
  EXPECT_FALSE(state.complete) << "yesterday's note leaves today's open";
  Constellation::UseStarLight();
  Trace(cassiopeia);
  EXPECT_EQ(state.current_constelllation, Stars::none);
  EXPECT_EQ(state.count, 0);
  EXPECT_FALSE(state.complete);
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::StarNote), 0);

  // No new star light is used here: tracing a noted constellation clears the choice and the count
  // but leaves the night open for another try.
  Trace(lyra);
  EXPECT_TRUE(state.complete);
  EXPECT_EQ(SavedNotes(), (std::vector<int>{105, 205}));
}

TEST_F(StarGame, ADamagedNotebookStartsAnew) {
  // Twenty-six copies of one note are no valid notebook. The list is dropped, but the date is
  // judged separately and still closes the day.
  store.Save("my_starNotes", std::vector<int>(26, 105));
  store.Save("noteDate", std::string("2026-6-15"));
  Build();
  EXPECT_TRUE(state.my_starNotes->empty());
  EXPECT_TRUE(state.complete) << "today's note was still taken";
}

TEST_F(StarGame, FifteenWrongStarsAfterALightFailAndTheThirdFailureEndsTheNight) {
  Build();
  Constellation::UseStarLight();
  DoubleTap(cassiopeia[0]);
  // The attempt fails when the wrong count reaches 16. The light starts it at 1, so 14 wrong stars
  // make 15 and the next one ends it.
  for (int i = 0; i < 14; ++i) Tap(hercules[static_cast<size_t>(i)]);
  EXPECT_EQ(state.failurecount, 0);
  Tap(hercules[14]);
  EXPECT_EQ(state.failurecount, 1) << "the light's attempt starts at one wrong";
  EXPECT_EQ(state.current_constelllation, Stars::none);

  // After a reset the wrong count starts at nought, so sixteen wrong stars are needed.
  DoubleTap(cassiopeia[0]);
  for (int i = 0; i < 15; ++i) Tap(hercules[static_cast<size_t>(i)]);
  EXPECT_EQ(state.failurecount, 1);
  Tap(hercules[15]);
  EXPECT_EQ(state.failurecount, 2);

  DoubleTap(lyra[0]);
  for (int i = 0; i < 16; ++i) Tap(hercules[static_cast<size_t>(i)]);
  EXPECT_EQ(state.failurecount, 3);
  EXPECT_TRUE(state.failure);
  // Both counts are taken after the third failure and compared again after two double taps, to
  // show that a finished night leaves them alone.
  const int wrong = state.wrong, count = state.count;
  DoubleTap(cassiopeia[0]);
  DoubleTap(lyra[1]);
  EXPECT_EQ(state.wrong, wrong) << "taps are ignored until the next star light";
  EXPECT_EQ(state.count, count);
  Constellation::UseStarLight();
  DoubleTap(cassiopeia[0]);
  EXPECT_EQ(state.current_constelllation, Stars::仙后座);
}

TEST_F(StarGame, TapsOnTheGroundOrBetweenStarsDoNothing) {
  Build();
  Constellation::UseStarLight();
  // One unit from the stars on either side, which stand two units apart, so neither is within
  // reach.
  DoubleTap({cassiopeia[0].x + 1, cassiopeia[0].y, 1});
  DoubleTap({0, 0.5f, 1});
  EXPECT_EQ(state.current_constelllation, Stars::none);
  // The 1 is what the star light starts with; a tap that hits nothing adds no wrong star.
  EXPECT_EQ(state.wrong, 1);
}

TEST_F(StarGame, ATapWithinReachOfTwoConstellationsGoesToTheNearerStar) {
  Build();
  // The extra Lyra star stands 0.5 to the right of Cassiopeia's first. A tap 0.15 along is 0.35
  // from it, so Cassiopeia is nearer; the tap at 0.35 reverses the distances. It is added after
  // Build and needs its own frame to start.
  const glm::vec3 neighbour = Star(Stars::天琴座, {cassiopeia[0].x + 0.5f, cassiopeia[0].y, 1});
  Run(kFrame);
  Constellation::UseStarLight();
  const int wrong = state.wrong;
  DoubleTap({cassiopeia[0].x + 0.15f, cassiopeia[0].y, 1});
  EXPECT_EQ(state.current_constelllation, Stars::仙后座);
  EXPECT_EQ(state.count, 1);
  EXPECT_EQ(state.wrong, wrong) << "the nearby star of another constellation takes no part";
  Tap({neighbour.x - 0.15f, neighbour.y, 1});
  EXPECT_EQ(state.count, 1);
  EXPECT_EQ(state.wrong, wrong + 1) << "a tap nearer the other constellation's star is a wrong star";
}

}  // namespace
}  // namespace knoll
