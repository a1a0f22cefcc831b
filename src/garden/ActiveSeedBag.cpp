/*
 * Chooses a page from the counts of seeds held and shows its panel while hiding the others.
 * Started makes that choice once, and Open can switch pages afterwards.
 */
#include "garden/ActiveSeedBag.h"

#include "engine/Object.h"
#include "garden/GardenState.h"

namespace knoll {
namespace {

bool HoldsAny(const std::map<Tree, int>& seeds, int first, int last) {
  // A species left in the map with a count of 0 is not held.
  for (const auto& [species, count] : seeds)
    if (count > 0 && static_cast<int>(species) >= first && static_cast<int>(species) <= last) return true;
  return false;
}

constexpr int kObjectsPage = -1;

}  // namespace

int FirstBagPage(const std::map<Tree, int>& seeds, int seasonPages) {
  if (seasonPages < 2) return kObjectsPage;
  if (HoldsAny(seeds, 1, 10)) return 0;
  if (HoldsAny(seeds, 11, 15)) return 1;
  return kObjectsPage;
}

void ActiveSeedBag::Open(int page) {
  // The objects page, -1, equals no index, so it hides every season panel.
  for (std::size_t i = 0; i < seasonSeedPanelsFromSpring.size(); ++i)
    seasonSeedPanelsFromSpring[i]->SetActive(static_cast<int>(i) == page);
  if (objectsPanel) objectsPanel->SetActive(page == kObjectsPage);
}

void ActiveSeedBag::Started() {
  Open(FirstBagPage(SeedStatics().all_my_seeds, static_cast<int>(seasonSeedPanelsFromSpring.size())));
}

}  // namespace knoll
