#pragma once

#include <vector>

#include "collection/CardRecord.h"
#include "engine/Handle.h"
#include "engine/World.h"

namespace knoll {

class GetCard;

/// What the deliverer of hour cards keeps for the run.
struct GetCardState {
  /// The species numbers that this version knows.
  static constexpr int validIndexMin = 1;
  static constexpr int validIndexMax = 42;

  Ref<GetCard> instance;
  /// Yesterday's reservation, whose hours the checker delivers; a placeholder until the start-up.
  CardRecord wait_to_be_got{platform::DateTime{}, {-2, -2, -3}};
  GotRecords all_got_cards;
  /// Reservations that still owe cards.
  std::vector<CardRecord> waiting_list;
  /// The trusted day whose start-up work was done.
  platform::DateTime demanded;
};

inline GetCardState& GetCardStatics() {
  return Statics<GetCardState>();
}

}  // namespace knoll
