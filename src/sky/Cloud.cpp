/*
 * Draws once at start whether the cloud hides and which picture it wears.
 */
#include "sky/Cloud.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

// Two in five clouds that may stay away do.
constexpr int kDraws = 5;
constexpr int kStaysAbove = 2;

}  // namespace

void Cloud::Started() {
  platform::Random& random = *Platform().random;
  // Draws of 3 and 4 out of 0 to 4 hide it. The picture is still chosen afterwards, and an empty
  // list keeps the scene's own.
  if (randomDisappear && random.Integer(0, kDraws) > kStaysAbove) object().SetActive(false);
  sprite = object().Get<SpriteRenderer>();
  if (sprite && !clouds.empty())
    sprite->SetSprite(clouds[static_cast<std::size_t>(random.Integer(0, static_cast<int>(clouds.size())))]);
}

}  // namespace knoll
