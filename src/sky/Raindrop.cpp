/*
 * Drops each raindrop with growing speed while rainTime is set, then returns it to a start
 * position and halts it. The first drop to start in a scene fills the shared ring of ripples, and
 * later landings over the river show them in turn. Created must run before FitRaindrop, which
 * sizes the drop from the scale saved there.
 */
#include "sky/Raindrop.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

constexpr float kLeastAcceleration = 9;
constexpr float kMostAcceleration = 15;
constexpr float kWidthPerDrop = 1.0f / 20000;
constexpr float kMostWidth = 0.02f;
constexpr float kLengthPerWidth = 100;
constexpr float kLeastAlpha = 0.2f;
constexpr float kAlphaPerDrop = 1.0f / 800;
constexpr float kMostAlpha = 0.4f;

/// The scene's ripples, made again when the scene that made them has gone.
std::vector<Ref<Object>>& Ripples() {
  return Statics<RaindropState>().my_ripples;
}

}  // namespace

void Raindrop::Created() {
  o_scale = object().LocalScale();
}

void Raindrop::Started() {
  origin = object().Position();
  ripplePos = object().FindChild("ripple");
  StartPosition();
  a = Platform().random->Real(kLeastAcceleration, kMostAcceleration);
  std::vector<Ref<Object>>& ripples = Ripples();
  // The ripples are made together, so the front handle speaks for all of them.
  if (ripple && (ripples.empty() || !ripples.front())) {
    ripples.clear();
    Statics<RaindropState>().ripples_index = 0;
    for (int i = 0; i < kRipples; ++i) {
      Object& made = ripple(world());
      made.SetActive(false);
      ripples.emplace_back(&made);
    }
  }
}

void Raindrop::FitRaindrop(int rainAmount, int layerID) {
  platform::Random& random = *Platform().random;
  // For 150 drops `most` is 0.0075, so the width grows by 0.00375 to 0.0075 and the length by 0.75
  // at most. Both are added to o_scale, so fitting again does not pile up.
  const float most = std::clamp(static_cast<float>(rainAmount) * kWidthPerDrop, 0.0f, kMostWidth);
  const float m = random.Real(most * 0.5f, most);
  object().SetLocalScale({o_scale.x + m, o_scale.y + random.Real(0, m * kLengthPerWidth), 0});
  if (auto* sprite = object().Get<SpriteRenderer>()) {
    sprite->color.a =
        random.Real(kLeastAlpha, std::min(static_cast<float>(rainAmount) * kAlphaPerDrop, kMostAlpha));
    sprite->sortingLayer = layerID;
  }
}

void Raindrop::FixedStep() {
  if (!rainTime) return;
  const auto step = static_cast<float>(EngineTime::kFixedDelta);
  t += step;
  v = t * a;
  delta_s = v * step;
  object().Translate({0, -delta_s, 0});
  if (Landed()) Land();
}

void Raindrop::Land() {
  // This comes before StartPosition, which moves the drop away from the spot where the ripple
  // belongs. About half the landings over the river show one.
  if (OverRiver() && Platform().random->Integer(0, 2) == 0) ShowRipple();
  StartPosition();
  rainTime = false;
  t = 0;
}

void Raindrop::ShowRipple() {
  std::vector<Ref<Object>>& ripples = Ripples();
  if (ripples.empty()) return;
  int& index = Statics<RaindropState>().ripples_index;
  index %= Raindrop::kRipples;
  Object* shown = ripples[static_cast<std::size_t>(index)].get();
  // The index moves on even when the ripple is gone, so the next landing tries another.
  index = (index + 1) % kRipples;
  if (!shown) return;
  const glm::vec3 at = ripplePos ? ripplePos->Position() : object().Position();
  shown->SetPosition({at.x, at.y, 0});
  // Switching it off first makes a ripple that is still showing go through activation again.
  shown->SetActive(false);
  shown->SetActive(true);
}

}  // namespace knoll
