/*
 * Checks the star tree: the size of its crown, where its bells hang, the player's wish and the
 * ringing of a bell. The first two are pure rules tested by tables. The wish goes from the store
 * into a label, and the bell reads the tilt that the test feeds through an input system.
 */
#include <gtest/gtest.h>

#include "GardenFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiText.h"
#include "garden/StarText.h"
#include "garden/StarTree.h"
#include "garden/Starbell.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

TEST(StarTreeRules, TheCrownAndItsTapCentreGrowWithTheReveredTree) {
  const glm::vec3 tree{2, 5, 3};
  struct Case {
    double age;
    int size;
    float centreY;
  };
  // The steps lie above 90 and above 180, as 90 and 180 themselves still give the smaller size.
  // The tap centre is 1.6 below the tree, then 0.6 below, then level with it, and its depth is set
  // to 0.
  const Case cases[] = {{60, 0, 3.4f}, {90, 0, 3.4f}, {100, 1, 4.4f}, {180, 1, 4.4f}, {200, 2, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(StarTreeSize(c.age), c.size) << c.age;
    EXPECT_EQ(StarTapCentre(tree, c.age), glm::vec3(2, c.centreY, 0)) << c.age;
  }
}

TEST(StarTreeRules, BellsHangInThePatternAndThenBelowTheBellThreeBefore) {
  struct Case {
    int num;
    const char* parent;
    const char* anchor;
  };
  // From 8 on a bell hangs from the one numbered three less, such as 10 from bell7. The first
  // seven follow a fixed pattern instead, in which 6 hangs from bell4.
  const Case cases[] = {{1, "joint1", "joint1"}, {2, "joint1", "bell1"}, {3, "joint3", "joint3"},
                        {4, "joint2", "joint2"}, {5, "joint1", "bell2"}, {6, "joint2", "bell4"},
                        {7, "joint3", "bell3"},  {8, "joint2", "bell5"}, {9, "joint1", "bell6"},
                        {10, "joint3", "bell7"}};
  for (const Case& c : cases) {
    const BellPlace place = PlaceOfBell(c.num);
    EXPECT_EQ(place.parent, c.parent) << c.num;
    EXPECT_EQ(place.anchor, c.anchor) << c.num;
  }
}

class StarTreeTest : public test::GardenFixture {
 protected:
  InputSystem input{world};
};

TEST_F(StarTreeTest, TheWishIsShownAsTypedAndSurvivesAStart) {
  store.Save<std::string>("wishes", "<b>abc</b> & more");
  Object& note = world.Create("StarText");
  UiText* text = nullptr;
  StarText* label = nullptr;
  {
    // The label is given its text inside the batch, so the note is complete before the first
    // frame.
    World::Batch batch(world);
    text = &world.Create("wish", &note).Add<UiText>();
    label = &note.Add<StarText>();
    label->starText = text;
  }
  Frames(1);
  EXPECT_FALSE(note.ActiveSelf()) << "the note waits for a tap";
  label->ShowWish();
  EXPECT_TRUE(note.ActiveSelf());
  EXPECT_EQ(text->Text(), "<b>abc</b> & more");
  EXPECT_TRUE(text->IsPlain()) << "the player's markup is not obeyed";
}

TEST_F(StarTreeTest, TheFirstBellRingsOnItsFirstSwingAndThenAfterAQuickShake) {
  // The bell is tried at night; the flag is set before it exists.
  TimeOnHillStatics().day = false;
  Object& bell = world.Create("bell1");
  auto& push = bell.Add<Starbellpush>();
  push.rings = {"ring0", "ring1", "ring2"};
  Seconds(1.5);
  input.SetTilt({-0.8f, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(push.lastX, -0.8f);
  const double firstSwing = push.lastTime;
  EXPECT_GT(firstSwing, 0);
  // Quick turns within the second after a swing are counted, not swung.
  for (int i = 0; i < 8; ++i) {
    // The first tilt is the opposite of the -0.8 already held, so each of the eight is a real turn
    // and adds to the count.
    input.SetTilt({i % 2 ? -0.8f : 0.8f, 0});
    Frames(6);
  }
  EXPECT_EQ(push.lastTime, firstSwing);
  EXPECT_GT(push.shake, 5);
  // More than a second has now passed since the swing, so the next turn swings the bell again. The
  // loop ended at -0.8, which makes 0.8 a turn.
  Seconds(1);
  input.SetTilt({0.8f, 0});
  Frames(1);
  EXPECT_EQ(push.shake, 0) << "the next swing rings and starts the count again";
  EXPECT_GT(push.lastTime, firstSwing);
}

}  // namespace
}  // namespace knoll
