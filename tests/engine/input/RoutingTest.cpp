/*
 * Sends finger events into the input queue and checks who hears them: a button of the interface,
 * or boxes placed in the world behind it. The fixture supplies the point query that lists the
 * boxes under a point, and the handlers write what they hear into a shared journal. Events wait in
 * the queue until a frame takes them, so the tests run frames between sending and checking.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../ui/Interface.h"
#include "engine/input/Target.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"

namespace knoll::test {
namespace {

using ::testing::ElementsAre;

/// A box of the world that answers the point query, as a collider of the physics would.
class Box : public Component {
 public:
  Box(glm::vec2 half, int layer, int order, std::vector<std::string>& journal)
      : half_(half), layer_(layer), order_(order), journal_(journal) {}
  bool Holds(glm::vec2 point) const {
    // The distance from the centre along each axis, compared with half the box's size. A point
    // right on the edge counts as inside, and depth is ignored.
    const glm::vec2 d = glm::abs(point - glm::vec2(object().Position()));
    return d.x <= half_.x && d.y <= half_.y;
  }
  // The layer and order travel with the hit, so that the caller can rank boxes that overlap.
  PointHit Hit() { return {&object(), layer_, order_}; }
  void Pressed() override { journal_.push_back(object().Name() + " pressed"); }
  void Held() override { journal_.push_back(object().Name() + " held"); }
  void Released() override { journal_.push_back(object().Name() + " released"); }

 private:
  glm::vec2 half_;
  int layer_, order_;
  std::vector<std::string>& journal_;
};

/// Another handler of presses, as a long press beside a button.
class Presses : public Component, public PointerHandler {
 public:
  explicit Presses(std::vector<std::string>& journal) : journal_(journal) {}
  bool TakesPress() const override { return true; }
  void PointerDown(const PointerEvent&) override { journal_.push_back("down"); }
  void PointerUp(const PointerEvent&) override { journal_.push_back("up"); }

 private:
  std::vector<std::string>& journal_;
};

class Hits : public ::testing::Test {
 protected:
  void SetUp() override {
    Camera& camera = ui.scene.world.Create("camera").Add<Camera>();
    camera.size = 5;  // 1344 device pixels for 10 units
    // The hits are listed as the boxes are found, with no sorting here.
    ui.input.pointQuery = [this](glm::vec2 point, std::vector<PointHit>& hits) {
      for (Box* box : ui.scene.world.FindAll<Box>())
        if (box->Holds(point)) hits.push_back(box->Hit());
    };
    UiRect& rect = ui.Rect("ok", {621, 500}, {300, 150});
    rect.object().Add<UiImage>(Color{0.8f, 0.7f, 0.5f, 1});
    button = &rect.object().Add<UiButton>();
    button->Name("ok");
    subscription = button->onClick.Subscribe([this] { journal.push_back("ok clicked"); });
  }
  Box& WorldBox(const char* name, glm::vec2 at, int layer, int order) {
    Object& object = ui.scene.world.Create(name);
    // The depth is set to 0 for each box, so nothing but layer and order can put one in front of
    // another.
    object.SetPosition({at, 0});
    return object.Add<Box>(glm::vec2{1, 1}, layer, order, journal);
  }
  std::vector<std::string> Reachable() {
    std::vector<std::string> names;
    for (const auto& target : ReachableTargets(ui.scene.world)) names.push_back(target.name);
    return names;
  }

  // Declared before the interface because the boxes in its world hold a reference to it, and
  // members are destroyed from the last to the first.
  std::vector<std::string> journal;
  Interface ui;
  UiButton* button = nullptr;
  Subscription subscription;
};

TEST_F(Hits, ATapOnAButtonClicksItAndItsTargetLiesAtItsCentre) {
  glm::vec2 device;
  ASSERT_TRUE(FindReachable(ui.scene.world, "ok", &device));
  EXPECT_EQ(device, ui.Device({621, 500}));
  ui.Tap({621, 500});
  EXPECT_THAT(journal, ElementsAre("ok clicked"));
  ui.Tap({621, 700});  // beside it
  // The journal is not cleared in between, so one entry still means that the second tap clicked
  // nothing.
  EXPECT_THAT(journal, ElementsAre("ok clicked"));
}

TEST_F(Hits, EveryHandlerOfThePressedObjectHearsThePress) {
  button->object().Add<Presses>(journal);
  ui.Tap({621, 500});
  // The added handler hears both press and release, and the click comes after them, since it takes
  // a finished press to make one.
  EXPECT_THAT(journal, ElementsAre("down", "up", "ok clicked"));
}

TEST_F(Hits, WhatCoversATargetTakesThePress) {
  // Covers 470 to 570 in height, which holds the button's centre at 500 but leaves strips of the
  // button free at 425 and 575. The centre decides whether the target can be reached.
  UiRect& cover = ui.Rect("cover", {621, 520}, {600, 100});
  UiImage& veil = cover.object().Add<UiImage>(Color{0, 0, 0, 0.5f});
  EXPECT_TRUE(Reachable().empty());
  ui.Tap({621, 500});
  EXPECT_TRUE(journal.empty());

  veil.raycastTarget = false;  // a picture that lets presses through
  EXPECT_THAT(Reachable(), ElementsAre("ok"));
  ui.Tap({621, 500});
  EXPECT_THAT(journal, ElementsAre("ok clicked"));
}

TEST_F(Hits, APressGoesToTheWorldOnlyWhereNoInterfaceIs) {
  WorldBox("stone", {0, 0}, 3, 0);
  Box& tree = WorldBox("tree", {0.5f, 0}, 3, 5);  // in front of the stone
  tree.object().Add<Target>("tree");
  // The tree is made neither first nor last, so it can win only by rank. Its layer 3 beats the
  // hill's layer 1 in spite of the hill's order of 99, and its order 5 beats the stone's 0.
  WorldBox("hill", {0, 0}, 1, 99);
  EXPECT_THAT(Reachable(), ElementsAre("ok", "tree"));

  const glm::vec2 middle{310.5f, 672};  // the world's origin
  ui.input.FingerDown(0, middle);
  // The first frame delivers the press and the second, with the finger still down, the hold. The
  // lift is sent only after that.
  ui.scene.world.Frame(kFrame);
  ui.scene.world.Frame(kFrame);
  ui.input.FingerUp(0, middle);
  ui.scene.world.Frame(kFrame);
  EXPECT_THAT(journal, ElementsAre("tree pressed", "tree held", "tree released"));

  // A panel over the tree hides its target and takes the press.
  ui.Rect("panel", {621, 1344}, {1242, 1000}).object().Add<UiImage>();
  EXPECT_THAT(Reachable(), ElementsAre("ok"));
  journal.clear();
  ui.input.FingerDown(0, middle);
  ui.input.FingerUp(0, middle);
  // Press and release arrive in separate frames, so it takes two to show that neither reached the
  // tree.
  ui.scene.world.Frame(kFrame);
  ui.scene.world.Frame(kFrame);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Hits, NoPressIsLostAtOneFrameASecond) {
  // Two taps arrive while one long frame runs.
  for (int i = 0; i < 2; ++i) {
    ui.input.FingerDown(0, ui.Device({621, 500}));
    ui.input.FingerUp(0, ui.Device({621, 500}));
  }
  std::vector<std::string> seen;
  // Four events are waiting and a frame passes on one press or release at a time, so the fifth
  // frame finds nothing. Taking both in one frame would hide the press from code that polls once a
  // frame.
  for (int frame = 0; frame < 5; ++frame) {
    ui.scene.world.Frame(1.0);
    seen.push_back(ui.input.PointerDown() ? "down" : ui.input.PointerUp() ? "up" : "-");
  }
  EXPECT_THAT(seen, ElementsAre("down", "up", "down", "up", "-"));
  EXPECT_THAT(journal, ElementsAre("ok clicked", "ok clicked"));
  EXPECT_FALSE(ui.input.HasPending());
}

TEST_F(Hits, AnErrorInAHandlerIsReportedAndTheNextEventStillArrives) {
  std::vector<std::string> errors;
  ui.scene.world.onError = [&](const std::string& e) { errors.push_back(e); };
  // This handler joins the one from the fixture, whose journal entries must still appear for both
  // taps.
  Subscription failing = button->onClick.Subscribe([] { throw std::runtime_error("no seeds"); });
  ui.Tap({621, 500});
  ui.Tap({621, 500});
  EXPECT_THAT(errors, ElementsAre("input: no seeds", "input: no seeds"));
  EXPECT_THAT(journal, ElementsAre("ok clicked", "ok clicked"));
  // The button must not stay pressed because a handler threw during its click.
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(Hits, FingersArePolledInScreenPixelsFromTheBottomLeft) {
  // Events count their height from the top and polled fingers from the bottom: on a screen 1344
  // high, 1300 becomes 44.
  ui.input.FingerDown(3, {100, 1300});
  ui.input.FingerDown(5, {500, 200});
  ui.scene.world.Frame(kFrame);
  ASSERT_EQ(ui.input.FingerCount(), 2);
  EXPECT_EQ(ui.input.Fingers()[0].position, glm::vec2(100, 44));
  EXPECT_EQ(ui.input.Fingers()[1].phase, FingerPhase::Began);
  ui.input.FingerMoved(3, {110, 1290});
  // Moves within one frame are merged, unlike presses. From (100, 1300) to (120, 1280) is 20 to
  // the right and, with the height turned over, 20 up.
  ui.input.FingerMoved(3, {120, 1280});
  ui.scene.world.Frame(kFrame);
  EXPECT_EQ(ui.input.Fingers()[0].phase, FingerPhase::Moved);
  EXPECT_EQ(ui.input.Fingers()[0].delta, glm::vec2(20, 20));
  EXPECT_EQ(ui.input.Fingers()[1].phase, FingerPhase::Stationary);
  EXPECT_TRUE(ui.input.PointerHeld());
  ui.input.FingerUp(3, {120, 1280});
  ui.scene.world.Frame(kFrame);
  // The pointer follows the first finger, so lifting it is a release even though finger 5 is still
  // on the screen.
  EXPECT_TRUE(ui.input.PointerUp());
  ui.scene.world.Frame(kFrame);
  EXPECT_EQ(ui.input.FingerCount(), 1);
  // The lifted finger leaves the list, and the other one moves up to its place with its id
  // unchanged.
  EXPECT_EQ(ui.input.Fingers()[0].id, 5);
}

}  // namespace
}  // namespace knoll::test
