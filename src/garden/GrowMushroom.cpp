/*
 * Sows a patch of mushrooms when SowChampigon is raised. It draws random points in the area's box,
 * keeps those inside the triangle strip, gives each a kind, and adds the records to the shared
 * list, which is saved before any mushroom is seen. The objects follow some seconds later and are
 * bound to those same records. Started must have built the triangles first, since without them no
 * point counts as inside.
 */
#include "garden/GrowMushroom.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/Champignon.h"
#include "garden/FlowerMasterState.h"
#include "garden/GardenTemplates.h"
#include "garden/MushroomState.h"
#include "platform/device/Log.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

constexpr int kLeastPoints = 3;
constexpr double kPlaceDelay = 5;
constexpr std::size_t kLeastForRings = 3;

}  // namespace

void GrowMushroom::Started() {
  // A strip of n points holds n - 2 triangles: five points give three.
  tri_num = static_cast<int>(triAreaPoints.size()) - 2;
  if (static_cast<int>(triAreaPoints.size()) < kLeastPoints) {
    world().Destroy(*this);
    return;
  }
  for (int i = 0; i < tri_num; ++i) {
    const auto k = static_cast<std::size_t>(i);
    trigs.push_back({triAreaPoints[k], triAreaPoints[k + 1], triAreaPoints[k + 2]});
  }
  subscriptions_.push_back(MushroomStatics().SowChampigon.Subscribe([this] { SowCpn(); }));
}

int GrowMushroom::SowCpn() {
  MushroomState& shared = MushroomStatics();
  // Cleared first, so that a sowing without a single point inside reads as 0 and not as the
  // previous count.
  shared.lastSown = 0;
  if (!shared.growKinds) shared.growKinds = LoadMushroomKinds().value_or(MushroomKinds{});
  MushroomKinds& kinds = *shared.growKinds;
  // The draw needs at least one kind with a positive count, so the fallback kind is put in when
  // there is none.
  if (std::none_of(kinds.begin(), kinds.end(), [](int kind) { return kind > 0; }))
    kinds[kFallbackMushroom] = 1;
  const SpriteRenderer* own = object().Get<SpriteRenderer>();
  const int layer = own ? own->sortingLayer : 0;

  platform::Random& random = *Platform().random;
  const glm::vec3 origin = object().Position();
  std::vector<glm::vec3> points;
  std::vector<float> distances;
  // max counts the draws, not the mushrooms: of 25 points, those outside the strip are dropped and
  // not drawn again.
  for (int i = 0; i < max; ++i) {
    const glm::vec2 p{random.Real(leftdown.x, rightup.x), random.Real(leftdown.y, rightup.y)};
    // The triangles are in the area's own coordinates, so the test comes before the origin is
    // added.
    const bool inside = std::any_of(trigs.begin(), trigs.end(),
                                    [&](const Triangle& t) { return InsideTriangle(p, t.a, t.b, t.c); });
    if (!inside) continue;
    const glm::vec3 at{p.x + origin.x, p.y + origin.y, origin.z};
    // Distances are measured from the first kept point, whose own is 0; GetNearGroup forms the
    // rings from them.
    distances.push_back(points.empty() ? 0 : glm::length(glm::vec2(at - points.front())));
    points.push_back(at);
  }
  if (points.empty()) return 0;
  // The whole patch is chosen at once, so that a patch that is paid for is also recorded.
  std::vector<int> kind;
  for (std::size_t i = 0; i < points.size(); ++i) kind.push_back(MushroomValidIndex(kinds, random));
  if (distances.size() >= kLeastForRings) {
    for (const std::vector<int>& ring : GetNearGroup(distances)) {
      const int shared_kind = MushroomValidIndex(kinds, random);
      // A ring's kind overwrites the ones drawn singly above; points outside every ring keep
      // theirs.
      for (int member : ring) kind[static_cast<std::size_t>(member)] = shared_kind;
    }
  }
  ChampignonList& list = FlowerStatics().all_champigons;
  ChampignonList patch;
  // The limit holds for the whole list, not for the patch, so a nearly full hill takes only the
  // first few points.
  for (std::size_t i = 0; i < points.size() && list.size() < kMostMushrooms; ++i) {
    patch.push_back(std::make_shared<ChampignonInfo>(kind[i], points[i], layer, random));
    list.push_back(patch.back());
  }
  // Saved at once: a patch sown just before the game ends comes up at the next start.
  SaveAllChampigons();
  platform::Log("种蘑菇");
  // Dropped after use, so the next sowing loads the kinds anew unless someone sets them before it.
  shared.growKinds.reset();
  shared.lastSown = static_cast<int>(patch.size());
  // The patch is captured by value and shares its records with the list, so they live until they
  // are placed.
  Later("place", kPlaceDelay, [this, patch] { PlacePatch(patch); });
  return shared.lastSown;
}

void GrowMushroom::PlacePatch(const ChampignonList& patch) {
  for (const auto& record : patch) {
    Object* object = Instantiate(world(), champgn);
    if (Champignon* mushroom = object ? object->Get<Champignon>() : nullptr) mushroom->BeMe(record);
  }
}

}  // namespace knoll
