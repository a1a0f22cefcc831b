/*
 * Builds the moving animals and hands each its pictures, colliders and helpers; the behaviour
 * itself lives in the components added here. The flock and the fireflies exist from the start,
 * while the pool only receives a maker that its FishCreator can call for a fish, and the butterfly
 * is registered under a name for others to create. Fish in turn carry a maker for ripples. These
 * makers keep a reference to the world, so the world must outlive them.
 */
#include <string>

#include <fmt/format.h>

#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Resources.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/GardenTemplates.h"
#include "scenes/sky/NightSky.h"
#include "shell/SpriteAutoFade.h"
#include "sky/Bird.h"
#include "sky/Firefly.h"
#include "sky/Fish.h"
#include "sky/FishCreator.h"
#include "sky/Papillon.h"

namespace knoll {
namespace {

// The flock crosses the upper sky between two markers.
constexpr glm::vec3 kFlockFrom{-8, 9, 0}, kFlockTo{9, 19, 0}, kFlockMiddle{0.5f, 14, 0};
constexpr glm::vec3 kFlockStart{-8, 15, 0};
// Offsets from the flock's own position. The first bird is at the front and the others trail to
// the left, since the crossing runs from x = -8 to x = 9.
constexpr glm::vec3 kFlockSlots[] = {{0, 0, 0},         {-0.5f, -0.3f, 0}, {-1.0f, -0.6f, 0},
                                     {-0.5f, 0.35f, 0}, {-1.1f, 0.7f, 0},  {-1.6f, -0.9f, 0}};
constexpr int kFlockOrder = -3;

// Fireflies keep to the meadow of the hill.
constexpr glm::vec3 kFireflies[] = {{-3.5f, 1.2f, 0},  {-1.5f, 2.6f, 0}, {0.5f, 0.8f, 0},   {2.0f, 2.2f, 0},
                                    {-2.5f, -1.5f, 0}, {1.0f, -2.8f, 0}, {-4.0f, -4.0f, 0}, {3.0f, -0.5f, 0}};
constexpr float kFireflyFadeSpeed = 1;
constexpr float kFireflySize = 1.6f;

// The pool under the waterfall, its edges and where fish come in.
constexpr glm::vec3 kPool{2.2f, -4.6f, 0};
// Around its middle the pool spans x from 1.3 to 3.1 and y from -5.05 to -4.15.
constexpr glm::vec2 kPoolSize{1.8f, 0.9f};
constexpr float kEdge = 0.2f;
// These are world positions, while the edges are placed relative to the pool. Whoever moves kPool
// has to move these by the same amount, or fish will appear outside the water.
constexpr glm::vec3 kFishPlaces[] = {{1.9f, -4.7f, 0}, {2.5f, -4.9f, 0}, {2.2f, -4.35f, 0}};
constexpr float kFishSize = 1.5f;
constexpr float kFishFadeSpeed = 1;
constexpr float kFishRadius = 0.15f;
constexpr float kFishDamping = 1.5f;
constexpr float kFishMass = 0.25f;
// A butterfly takes its flower's layer and flies in front of every plant on it.
constexpr int kButterflyOrder = 20000;

/// Two pictures shown in turn, for the object's scene.
AnimationClip Flap(const Object& object, const std::string& a, const std::string& b, float framesPerSecond,
                   std::string flag = "") {
  // The pictures are fetched for the object's scene, so the object must already stand in it. Where
  // the world has no Resources, the clip keeps its flag and speed but has no frames.
  AnimationClip clip;
  clip.flag = std::move(flag);
  if (Resources* resources = Resources::Of(object.world()))
    clip.frames = {resources->Picture(a, object.Scene()), resources->Picture(b, object.Scene())};
  // Two frames make one full beat: at 8 frames per second the wings open and close four times a
  // second.
  clip.framesPerSecond = framesPerSecond;
  return clip;
}

SpriteRenderer& Drawn(Object& object, const std::string& picture, SortingLayer layer, int order) {
  auto& sprite = object.Add<SpriteRenderer>();
  sprite.SetSprite(picture);
  sprite.SetSortingLayer(layer);
  sprite.sortingOrder = order;
  return sprite;
}

void BuildFlock(World& world) {
  Object& flock = world.Create("flock");
  flock.SetLocalPosition(kFlockStart);
  auto& birds = flock.Add<Bird>();
  // The markers are made without a parent, so they stay where they are while the flock and the
  // birds under it move.
  auto marker = [&world](const char* name, glm::vec3 at) {
    Object& m = world.Create(name);
    m.SetLocalPosition(at);
    return Ref<Object>(&m);
  };
  birds.leftDown = marker("flock-leftDown", kFlockFrom);
  birds.rightUp = marker("flock-rightUp", kFlockTo);
  birds.middle = marker("flock-middle", kFlockMiddle);
  int n = 0;
  for (glm::vec3 slot : kFlockSlots) {
    Object& bird = world.Create(fmt::format("bird{}", n++), &flock);
    bird.SetLocalPosition(slot);
    Drawn(bird, "Cast/flock1", SortingLayer::Backdrop, kFlockOrder);
    // The counter has already been raised by the bird's name, so bird0 flaps at 6 frames per
    // second, bird1 at 7, bird2 at 5, and then the round repeats. The different speeds keep the
    // wings from beating in step.
    bird.Add<SpriteAnimator>().clips = {
        Flap(bird, "Cast/flock1", "Cast/flock2", 5.0f + static_cast<float>(n % 3))};
    birds.myBirds.emplace_back(&bird);
  }
}

void BuildFireflies(World& world) {
  int n = 0;
  for (glm::vec3 at : kFireflies) {
    Object& firefly = world.Create(fmt::format("firefly{}", n++));
    firefly.SetLocalPosition(at);
    firefly.SetLocalScale({kFireflySize, kFireflySize, 1});
    Drawn(firefly, "Cast/firefly1", SortingLayer::Air, 0);
    auto& animator = firefly.Add<SpriteAnimator>();
    // Both clips use the same two pictures in opposite order and at different speeds; the flag is
    // what tells them apart for whoever picks a clip on the animator.
    animator.clips = {Flap(firefly, "Cast/firefly1", "Cast/firefly2", 3, "Firefly01"),
                      Flap(firefly, "Cast/firefly2", "Cast/firefly1", 2, "Firefly02")};
    auto& fade = firefly.Add<SpriteAutoFade>();
    fade.fadeSpeed = kFireflyFadeSpeed;
    fade.dontDisactive = true;
    firefly.Add<Firefly>().anime = &animator;
    firefly.Add<Target>("firefly");
  }
}

// The ripple has no parent, so it stays where it was born while the fish swims on. Its order of 3
// draws it over the fish, which has order 2 in the same layer.
Object& Ripple(World& world, glm::vec3 at) {
  Object& ripple = world.Create("ripple");
  ripple.SetLocalPosition(at);
  Drawn(ripple, "Sky/ripple", SortingLayer::WaterFall, 3);
  return ripple;
}

Object& MakeFish(World& world, Object& water, glm::vec3 at) {
  Object& fish = world.Create("fish", &water);
  // The fish is a child of the water but is placed in world coordinates, so the pool's own
  // position is not added a second time.
  fish.SetPosition(at);
  fish.SetLocalScale({kFishSize, kFishSize, 1});
  Drawn(fish, "Cast/fish1", SortingLayer::WaterFall, 2);
  auto& animator = fish.Add<SpriteAnimator>();
  // The resting clip shows one picture twice, so the fish looks still; the swimming clip
  // alternates two pictures.
  animator.clips = {Flap(fish, "Cast/fish1", "Cast/fish1", 1),
                    Flap(fish, "Cast/fish1", "Cast/fish2", 6, "swim")};
  auto& body = fish.Add<Body>();
  // Without gravity the fish does not sink down the screen, and the damping lets a push die away
  // into a glide.
  body.SetGravityScale(0);
  body.SetMass(kFishMass);
  body.SetDamping(kFishDamping, 0);
  // The fish and the pool's edges are all triggers: they report an overlap but block nothing, so
  // the edges alone do not hold a fish back.
  fish.Add<CircleCollider>(kFishRadius).SetTrigger(true);
  fish.Add<SpriteAutoFade>().fadeSpeed = kFishFadeSpeed;
  auto& swimmer = fish.Add<Fish>();
  swimmer.animator = &animator;
  swimmer.rigid = &body;
  swimmer.ripple = [&world](glm::vec3 place) -> Object& { return Ripple(world, place); };
  fish.Add<Target>("fish");
  return fish;
}

void BuildPool(World& world) {
  Object& pool = world.Create("pool");
  pool.SetLocalPosition(kPool);
  // Each side is centred on the outline, half of its thickness inside. The left one stands at x =
  // -0.9 from the pool's middle and reaches from -1.0 to -0.8.
  const glm::vec2 h = kPoolSize * 0.5f;
  const struct {
    glm::vec2 at, size;
  } edges[] = {{{-h.x, 0}, {kEdge, kPoolSize.y}},
               {{h.x, 0}, {kEdge, kPoolSize.y}},
               {{0, -h.y}, {kPoolSize.x, kEdge}},
               {{0, h.y}, {kPoolSize.x, kEdge}}};
  for (const auto& edge : edges) {
    Object& side = world.Create("FishCollider", &pool);
    side.SetLocalPosition({edge.at, 0});
    side.Add<BoxCollider>(edge.size).SetTrigger(true);
  }
  auto& creator = pool.Add<FishCreator>();
  creator.appearPlace.assign(std::begin(kFishPlaces), std::end(kFishPlaces));
  // The list holds a single maker. Its arguments, the water and a world position, are those
  // MakeFish expects.
  creator.fish = {[&world](Object& water, glm::vec3 at) -> Object& { return MakeFish(world, water, at); }};
}

/// A butterfly, which a flower sends out where it grows.
Object& MakePapillon(World& world, glm::vec3 at) {
  Object& butterfly = world.Create("papillon");
  butterfly.SetLocalPosition(at);
  Drawn(butterfly, "Cast/butterfly1", SortingLayer::Air, kButterflyOrder);
  butterfly.Add<SpriteAnimator>().clips = {Flap(butterfly, "Cast/butterfly1", "Cast/butterfly2", 8)};
  butterfly.Add<SpriteAutoFade>();
  butterfly.Add<Papillon>();
  return butterfly;
}

}  // namespace

void BuildWildlife(World& world) {
  World::Batch batch(world);
  BuildFlock(world);
  BuildFireflies(world);
  BuildPool(world);
  // The template is built at the origin, so whoever creates a butterfly has to place it
  // afterwards. The maker uses the world it is given and captures none.
  RegisterTemplate(world, "Animals/Papillon", [](World& w) -> Object& { return MakePapillon(w, {0, 0, 0}); });
}

}  // namespace knoll
