#pragma once

#include "collection/CardRecord.h"
#include "engine/Event.h"
#include "engine/World.h"

namespace knoll {

/// What the hour buttons share for the run; reset whenever a button goes, so the next panel reloads.
struct HourButtonState {
  /// The record being edited.
  CardRecord today_reserve;
  /// Today's saved record, loaded at set-up to colour the buttons.
  CardRecord today_reserve_copy;
  /// The latest reservation of an earlier day.
  CardRecord last_reserve;
  /// The slot for the next reservation; 99 when none is free.
  int blueCount = 0;
  /// The UTC+8 time of the panel's set-up; the zero date before it.
  platform::DateTime today_date;
  Event<> Call_RefreshReserveHour;
  Event<> AfterADay;
};

/// The sign that no hour is reserved today.
struct NotYetReserveSighState {
  bool reserved = false;
};

}  // namespace knoll
