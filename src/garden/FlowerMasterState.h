#pragma once

#include <map>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "garden/PlantRecords.h"

namespace knoll {

class Sunflower;
class SunFlower_Consume;

/// The flowers and mushrooms of the own hill, kept for the run and saved whole under "all_flowers" and
/// "all_champigons" of the main document.
struct FlowerMasterState {
  FlowerList all_flowers;
  ChampignonList all_champigons;
  /// Each list was read from the main document (or found absent); until then it is never written, so that a
  /// list that failed to open is not written over.
  bool flowersLoaded = false;
  bool champignonsLoaded = false;
  /// Today is near one of the 24 solar terms.
  bool jieqi = false;
  /// Every flower and mushroom of the hill is placed.
  bool finishPlanted = true;
};

/// What the flower objects share.
struct SunflowerState {
  /// The flower chosen for lengthening.
  Ref<Sunflower> currentClickFlower;
  /// Every flower drops its enlargement.
  Event<> CancelAllSelect;
  /// Flowers near the current press, by squared distance; on an equal distance the first keeps its place.
  std::map<float, Ref<Sunflower>> nearFLowers;
  float nearest = 999;
  int clicked = 0;
  /// The list was saved after a flower left in this run.
  bool saveDelete = false;
  Ref<SunFlower_Consume> sower;
};

inline FlowerMasterState& FlowerStatics() {
  return Statics<FlowerMasterState>();
}
inline SunflowerState& SunflowerStatics() {
  return Statics<SunflowerState>();
}

/// Reads "all_flowers" and "all_champigons" into the run's lists; a list that does not open is left as it
/// was, and unsaved.
void LoadFlowerLists();
/// Saves the whole list of flowers, once it was loaded.
void SaveAllFlowers();
/// Saves the whole list of mushrooms, once it was loaded.
void SaveAllChampigons();

}  // namespace knoll
