/*
 * Checks the questions that can be asked of the colliders, which objects lie at a point or along a
 * ray, and the geometry used to cut up polygons. Point hits are ranked by how their objects are
 * drawn, and the rule for that is tested first by itself. The query tests mostly run no frames, so
 * they also show that answers do not wait for a fixed step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContactLog.h"
#include "engine/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/DrawOrder.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Queries.h"
#include "engine/physics/Triangulate.h"
#include "engine/render/SpriteRenderer.h"

namespace knoll::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the order of the hits, so that comparing names also compares the ranking.
std::vector<std::string> Names(const std::vector<PointHit>& hits) {
  std::vector<std::string> names;
  for (const PointHit& hit : hits) names.push_back(hit.object->Name());
  return names;
}

TEST(DrawnOver, AHigherLayerWinsThenAHigherOrderThenTheLaterMade) {
  struct Case {
    // Given as layer, order and made, the last of which grows with each later sprite.
    DrawOrder a, b;
    bool over;
  };
  // The last case compares equal values. Neither may be over the other, as a sort relies on a
  // strict order.
  for (const Case& c : {
           Case{{3, 0, 1}, {2, 9, 5}, true},  // the layer decides first
           Case{{2, 9, 5}, {3, 0, 1}, false},
           Case{{1, 5, 1}, {1, 4, 5}, true},  // then the order within it
           Case{{1, 4, 5}, {1, 5, 1}, false},
           Case{{1, 4, 6}, {1, 4, 5}, true},  // then the later sprite
           Case{{1, 4, 5}, {1, 4, 5}, false},
       })
    EXPECT_EQ(DrawnOver(c.a, c.b), c.over) << c.a.layer << "/" << c.a.order << "/" << c.a.made;
}

class Queries : public ::testing::Test {
 protected:
  Object& Make(const std::string& name, glm::vec3 at) {
    Object& object = world.Create(name);
    object.SetPosition(at);
    return object;
  }
  World world;
};

TEST_F(Queries, APointFindsTheCollidersThatHoldItAsTheirObjectsAreTurnedScaledAndMoved) {
  // A unit box turned by 45 degrees reaches 0.7 along the axes but not to the old corner.
  Make("diamond", {0, 0, 0}).Add<BoxCollider>().object().SetRotation(45);
  // A circle of 0.5 on an object of scale 2 reaches 1.
  Make("disc", {5, 0, 0}).Add<CircleCollider>().object().SetLocalScale({2, 2, 1});
  // An L whose notch is empty.
  Make("ell", {10, 0, 0})
      .Add<PolygonCollider>(std::vector<glm::vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  Make("line", {0, 5, 0}).Add<EdgeCollider>(std::vector<glm::vec2>{{-1, 0}, {1, 0}});
  // A trigger is found by a query just like a solid collider.
  Make("earth", {20, 0, 0}).Add<BoxCollider>().SetTrigger(true);
  // The collider is there but its object is inactive, so it stays out of the answers until the
  // object is shown at the end.
  Object& hidden = Make("hidden", {30, 0, 0});
  hidden.Add<BoxCollider>();
  hidden.SetActive(false);

  // The turned box holds points whose two coordinates add up to at most about 0.707. So 0.65 on
  // the axis is inside, while (0.45, 0.45), inside the box before its turn, adds up to 0.9 and is
  // out.
  struct Case {
    glm::vec2 point;
    std::vector<std::string> found;
  };
  for (const Case& c : {
           Case{{0.65f, 0}, {"diamond"}},
           Case{{0.45f, 0.45f}, {}},
           Case{{5.9f, 0}, {"disc"}},
           Case{{6.1f, 0}, {}},
           Case{{10.5f, 1.5f}, {"ell"}},
           Case{{11.5f, 0.5f}, {"ell"}},
           Case{{11.5f, 1.5f}, {}},
           Case{{0, 5}, {}},  // an edge has no inside
           Case{{20, 0}, {"earth"}},
           Case{{30, 0}, {}},
       })
    EXPECT_EQ(Names(PointQuery(world, c.point)), c.found) << c.point.x << ", " << c.point.y;

  // A query sees an object where it was just put, before any fixed step.
  world.Find("disc")->SetPosition({40, 0, 0});
  // The disc keeps its reach of 1 at the new place, so a point half a unit from its centre is
  // inside.
  EXPECT_THAT(Names(PointQuery(world, {40.5f, 0})), ElementsAre("disc"));
  hidden.SetActive(true);
  EXPECT_THAT(Names(PointQuery(world, {30, 0})), ElementsAre("hidden"));
}

TEST_F(Queries, OverlappingObjectsComeTopmostDrawnFirstEachOnce) {
  // Each object made here gets a box reaching 1 from the centre, so all of them overlap at the
  // origin and only their drawing order tells them apart.
  auto sprite = [&](const std::string& name, SortingLayer layer, int order) -> Object& {
    Object& object = Make(name, {0, 0, 0});
    object.Add<SpriteRenderer>().SetSortingLayer(layer);
    object.Get<SpriteRenderer>()->sortingOrder = order;
    object.Add<BoxCollider>(glm::vec2(2, 2));
    return object;
  };
  sprite("cliff", SortingLayer::Cliff, 0);
  sprite("hill tree", SortingLayer::Hill, 3);
  sprite("hill flower", SortingLayer::Hill, 5);
  sprite("hill seed", SortingLayer::Hill, 3);  // made after the tree at the same place: drawn over it
  Make("earth", {0, 0, 0}).Add<BoxCollider>().SetTrigger(true);
  // The sky has two colliders at the origin and must still be listed once.
  Object& sky = sprite("sky", SortingLayer::Air, 0);
  sky.Add<CircleCollider>(0.5f);
  // The layers come first, from Air over Cliff to Hill. Within Hill the order 5 beats 3, and of
  // the two with 3 the later one is in front. The earth has no sprite and comes last.
  EXPECT_THAT(Names(PointQuery(world, {0, 0})),
              ElementsAre("sky", "cliff", "hill flower", "hill seed", "hill tree", "earth"));
  // This point is beyond the earth's box, which reaches 0.5, and beyond the sky's circle. The sky
  // is still found, through its larger box.
  EXPECT_THAT(Names(PointQuery(world, {0.9f, 0.9f})),
              ElementsAre("sky", "cliff", "hill flower", "hill seed", "hill tree"));
}

TEST_F(Queries, ObjectsWithoutSpritesComeInTheReverseOrderOfTheirColliders) {
  Object& back = Make("back", {0, 0, 0});
  back.Add<BoxCollider>(glm::vec2(4, 4));
  Make("middle", {0, 0, 0}).Add<BoxCollider>().SetTrigger(true);
  Make("front", {0, 0, 0}).Add<CircleCollider>();
  EXPECT_THAT(Names(PointQuery(world, {0, 0})), ElementsAre("front", "middle", "back"));
  // The newest collider decides an object's place, so adding one moves the object at the back to
  // the front.
  back.Add<CircleCollider>(1.0f);
  EXPECT_THAT(Names(PointQuery(world, {0, 0})), ElementsAre("back", "front", "middle"));
}

TEST_F(Queries, ARayMeetsCollidersNearestFirstAndThoseThatHoldItsStartAtOnce) {
  Make("start", {0, 0, 0}).Add<CircleCollider>();
  Make("far", {6, 0, 0}).Add<BoxCollider>();
  Make("near", {3, 0, 0}).Add<BoxCollider>().SetTrigger(true);
  Make("aside", {3, 3, 0}).Add<BoxCollider>();

  // The second point is where the ray ends, not a direction.
  const std::vector<RayHit> hits = RayCast(world, {0, 0}, {10, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].object->Name(), "start");
  EXPECT_FLOAT_EQ(hits[0].distance, 0);
  EXPECT_EQ(hits[1].object->Name(), "near");
  // The box is centred at 3 and reaches 0.5, so the ray enters it at 2.5. The normal points back
  // towards the start.
  EXPECT_NEAR(hits[1].distance, 2.5f, 1e-4);
  EXPECT_NEAR(hits[1].normal.x, -1, 1e-4);
  EXPECT_EQ(hits[2].object->Name(), "far");
  EXPECT_NEAR(hits[2].point.x, 5.5f, 1e-4);

  // This ray ends at 2, before the near box begins, and meets only the circle it starts in.
  EXPECT_THAT(RayCast(world, {0, 0}, {2, 0}), ::testing::SizeIs(1));
  // A ray of no length is a point.
  EXPECT_EQ(RayCast(world, {3, 3}, {3, 3}).at(0).object->Name(), "aside");
  EXPECT_THAT(RayCast(world, {-5, -5}, {-5, -5}), IsEmpty());
}

float Area(const std::vector<Triangle>& triangles) {
  float sum = 0;
  // The area is signed, so a triangle wound clockwise would lower the sum and not pass unnoticed.
  for (const Triangle& t : triangles) sum += DoubleSignedArea({t.begin(), t.end()}) / 2;
  return sum;
}

TEST(Triangulate, CutsAnyWindingIntoAnticlockwiseTrianglesThatCoverThePolygon) {
  // Anticlockwise triangles inside the polygon with the polygon's area cover it without overlap.
  struct Case {
    const char* name;
    std::vector<glm::vec2> corners;
    float area;
  };
  // The areas can be worked out by hand. The ell is a square of 4 less a notch of 1, and the comb
  // is a base of 5 with three teeth of 2 each. Two corners enclose nothing and must give no area.
  for (const Case& c : {
           Case{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
           Case{"clockwise ell", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 3},
           Case{"straight corner", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
           Case{"comb",
                {{0, 0},
                 {5, 0},
                 {5, 3},
                 {4, 3},
                 {4, 1},
                 {3, 1},
                 {3, 3},
                 {2, 3},
                 {2, 1},
                 {1, 1},
                 {1, 3},
                 {0, 3}},
                11},
           Case{"too few", {{0, 0}, {1, 0}}, 0},
       }) {
    const std::vector<Triangle> triangles = Triangulate(c.corners);
    EXPECT_NEAR(Area(triangles), c.area, 1e-5) << c.name;
    // The sum alone could come out right with one triangle too large and another turned over, so
    // each is checked for its winding as well.
    for (const Triangle& t : triangles) EXPECT_GT(DoubleSignedArea({t.begin(), t.end()}), 0) << c.name;
  }
  // A corner on a straight line makes no sliver.
  EXPECT_EQ(Triangulate({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}).size(), 2u);
}

TEST(Triangulate, TellsConvexFromConcaveAndWoundTwice) {
  EXPECT_TRUE(IsConvex({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  // The same square wound clockwise: the direction does not matter as long as all corners turn the
  // same way.
  EXPECT_TRUE(IsConvex({{0, 1}, {1, 1}, {1, 0}, {0, 0}}));
  // The inner corner of the ell turns against the others.
  EXPECT_FALSE(IsConvex({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}));
  // A five-pointed star turns the same way at every corner but winds round twice.
  EXPECT_FALSE(IsConvex({{0, 1}, {0.59f, -0.81f}, {-0.95f, 0.31f}, {0.95f, 0.31f}, {-0.59f, -0.81f}}));
  // Two corners make no polygon, so the answer is no and not a default yes for lack of a wrong
  // turn.
  EXPECT_FALSE(IsConvex({{0, 0}, {1, 0}}));
}

}  // namespace
}  // namespace knoll::test
