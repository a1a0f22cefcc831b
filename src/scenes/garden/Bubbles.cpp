#include <fmt/format.h>
#include <utility>

#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Resources.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/AddPop.h"
#include "garden/GardenTemplates.h"
#include "garden/HeartPop.h"
#include "garden/SongPop.h"
#include "scenes/garden/Garden.h"
#include "shell/SpriteAutoFade.h"

namespace knoll {
namespace {

// Bubbles come out of the crown, not the root, and float over everything of the hill.
constexpr float kOutOfCrown = 1.3f;
// Big enough to catch the eye among the crowns, and about the size a finger reaches.
constexpr float kBubbleScale = 1.6f;
constexpr float kBubbleRadius = 0.26f;
constexpr int kBubbleOrder = 20000;
constexpr float kBubbleFadeSpeed = 2.5f;
// A kicked heart slows down by itself and does not fall.
constexpr float kHeartDamping = 0.8f;
constexpr int kBurstFrames = 6;
constexpr float kBurstFramesPerSecond = 12;

SpriteRenderer& BubbleLook(Object& bubble, std::string_view path) {
  auto& sprite = bubble.Add<SpriteRenderer>();
  sprite.SetSprite(path);
  sprite.SetSortingLayer(SortingLayer::Air);
  sprite.sortingOrder = kBubbleOrder;
  // A touch is caught by its distance from the pointer, but the bubble also takes presses that land on it,
  // so that the ground beneath it does not.
  bubble.Add<CircleCollider>(kBubbleRadius).SetTrigger(true);
  auto& fade = bubble.Add<SpriteAutoFade>();
  fade.fadeSpeed = kBubbleFadeSpeed;
  fade.wait_beforeFadeOff = false;
  return sprite;
}

Object& BuildSongPop(World& world) {
  Object& holder = world.Create("songPop");
  Object& bubble = world.Create("bubble", &holder);
  bubble.SetLocalPosition({0, kOutOfCrown, 0});
  bubble.SetLocalScale({kBubbleScale, kBubbleScale, 1});
  BubbleLook(bubble, "Bubbles/song");
  auto& song = bubble.Add<SongPop>();
  if (Resources* resources = Resources::Of(world))
    song.musicSpr = resources->Picture("Bubbles/song2", world.SceneId());
  song.sounds = {"Sound/song-bubble-1", "Sound/song-bubble-2", "Sound/song-bubble-3"};
  song.pop = "Sound/bubble-pop";
  bubble.Add<Target>("song-bubble");
  return holder;
}

Object& BuildHeartPop(World& world) {
  Object& holder = world.Create("heartPop");
  auto& body = holder.Add<Body>(BodyKind::Dynamic);
  body.SetGravityScale(0);
  body.SetDamping(kHeartDamping, 0);
  Object& heart = world.Create("heart", &holder);
  heart.SetLocalPosition({0, kOutOfCrown, 0});
  heart.SetLocalScale({kBubbleScale, kBubbleScale, 1});
  BubbleLook(heart, "Bubbles/heart");
  // The burst is seen whole before the heart fades.
  auto* fade = heart.Get<SpriteAutoFade>();
  fade->wait_beforeFadeOff = true;
  fade->waitForSeconds = static_cast<float>(kBurstFrames) / kBurstFramesPerSecond;
  // A tap bursts the bubble: its rim flies out in beads while the heart beats, once.
  AnimationClip burst;
  burst.framesPerSecond = kBurstFramesPerSecond;
  burst.loop = false;
  if (Resources* resources = Resources::Of(world))
    for (int i = 1; i <= kBurstFrames; ++i)
      burst.frames.push_back(resources->Picture(fmt::format("Bubbles/heart-burst-{}", i), world.SceneId()));
  auto& animator = heart.Add<SpriteAnimator>();
  animator.clips.push_back(std::move(burst));
  animator.SetEnabled(false);
  auto& pop = heart.Add<HeartPop>();
  pop.pop = "Sound/bubble-pop";
  pop.music = "Sound/heart-tune";
  heart.Add<Target>("heart-bubble");
  return holder;
}

}  // namespace

void RegisterBubbleTemplates(World& world) {
  RegisterTemplate(world, kSongPopTemplate, BuildSongPop);
  RegisterTemplate(world, kHeartPopTemplate, BuildHeartPop);
}

void BuildBubbleSaver(Object& masters) {
  masters.Add<AddPop>();
}

}  // namespace knoll
