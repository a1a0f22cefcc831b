/*
 * Half a second after its start, it looks two parents up for the tree and asks GrassGrows about
 * the season, the tree's layer and its age. It then shows one randomly drawn picture, or switches
 * its own object off.
 */
#include "garden/SummerGrass.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/SeasonLooks.h"
#include "garden/TreeSelf.h"
#include "platform/store/Random.h"
#include "shell/EntreSceneState.h"

namespace knoll {
namespace {

constexpr double kDelay = 0.5;
constexpr double kHoursPerDay = 24;

}  // namespace

void SummerGrass::Started() {
  Later("grow", kDelay, [this] { Grow(); });
}

void SummerGrass::Grow() {
  const Object* parent = object().Parent();
  const Object* tree = parent ? parent->Parent() : nullptr;
  const auto* treeSprite = tree ? tree->Get<SpriteRenderer>() : nullptr;
  const auto* self = tree ? tree->Get<TreeSelf>() : nullptr;
  auto* sprite = object().Get<SpriteRenderer>();
  const EntreSceneState& entre = EntreStatics();
  // The order matters: the pointers are tested before GrassGrows reads through them. The age is
  // passed in hours, so a tree of 2.5 days gives 60.
  const bool grows = !grass.empty() && sprite && treeSprite && self && self->me &&
                     GrassGrows(entre.my_season, treeSprite->SortingLayerName(),
                                entre.lastRealTime.DaysSince(self->me->Birthday) * kHoursPerDay);
  if (!grows) {
    object().SetActive(false);
    return;
  }
  sprite->sprite = grass[Platform().random->Integer(0, static_cast<int>(grass.size()))];
  sprite->SetEnabled(true);
}

}  // namespace knoll
