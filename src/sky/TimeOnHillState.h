#pragma once

#include "engine/Event.h"
#include "engine/World.h"

namespace knoll {

/// Day or night on the hill, as the sky publishes it for the whole run.
struct TimeOnHillState {
  /// Today's sunrise and sunset hours, set from the season when the hill's sky starts.
  float sunrise = 6;
  float sunset = 18;
  bool day = false;
  /// The latest evaluation began a sunrise or a sunset, so that late starters animate instead of snapping.
  bool sunRiseOrSeting = false;
  Event<> SunRise;
  Event<> SunSet;
  /// Day or night changed because the hour of its transition was missed (rest mode, a machine asleep):
  /// no sunrise or sunset plays, and the tints go straight to the new look.
  Event<> TurnedQuietly;
};

inline TimeOnHillState& TimeOnHillStatics() {
  return Statics<TimeOnHillState>();
}

}  // namespace knoll
