/*
 * Each late step turns the seed panel's two flags into a place, and moves and scales the part only
 * when that place differs from the last one applied.
 */
#include "garden/SeedPanelAside.h"

#include "engine/ui/UiRect.h"
#include "garden/GardenState.h"

namespace knoll {

AsidePlace PlaceBesideSeedPanel(bool seedTime, bool stopSlide) {
  if (!seedTime) return AsidePlace::own;
  return stopSlide ? AsidePlace::slid : AsidePlace::open;
}

void SeedPanelAside::LateStep() {
  const SeedPanelState& panel = SeedPanelStatics();
  const AsidePlace place = PlaceBesideSeedPanel(panel.seedTime, panel.stopSlide);
  if (place == place_ || !part) return;
  UiRect* rect = part->Get<UiRect>();
  // Taken only on leaving the own place, so going from open to slid keeps the first origin and the
  // shifts do not add up.
  if (place_ == AsidePlace::own && rect) origin_ = rect->anchoredPosition;
  place_ = place;
  const AsidePlacement placement = place == AsidePlace::open   ? open
                                   : place == AsidePlace::slid ? slid
                                                               : AsidePlacement{};
  if (rect) rect->anchoredPosition = origin_ + placement.shift;
  part->SetLocalScale({placement.scale, placement.scale, 1});
}

}  // namespace knoll
