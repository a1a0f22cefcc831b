#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/World.h"
#include "platform/store/DateTime.h"

namespace knoll {

class DemandLetter;

/// What the letter schedule publishes for the run.
struct DemandLetterState {
  Ref<DemandLetter> instance;
  /// The animal that comes with the letter last asked for; -1 for none.
  int newAnimal = -1;
  /// The date to store with the letter being fetched, when it is dated on its start; "" for the day it is
  /// opened.
  std::string mainlettre_date;
  /// The game day on which the schedule last found a letter, or looked for the letter of the day.
  platform::DateTime demanded;
};

inline DemandLetterState& DemandStatics() {
  return Statics<DemandLetterState>();
}

}  // namespace knoll
