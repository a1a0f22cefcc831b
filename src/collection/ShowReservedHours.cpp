/*
 * Turns the hours of today's reservation into dates and times on the player's clock and shows them
 * in one text. Step rebuilds the line on each call from the shared HourButtonState, the present
 * time and the zone offset, so a change in these needs no event to be seen.
 */
#include "collection/ShowReservedHours.h"

#include <fmt/format.h>

#include "collection/GetCard.h"
#include "collection/HourButton.h"
#include "collection/HourButtonState.h"
#include "engine/Services.h"
#include "engine/ui/UiText.h"
#include "platform/store/DeviceClock.h"
#include "shell/ReadMenuCsv.h"

namespace knoll {

std::vector<std::string> ArrivalTexts(const CardRecord& reservation, const platform::DateTime& todayUtc8,
                                      std::chrono::seconds zoneOffset) {
  std::vector<std::string> texts;
  for (int hour : reservation.reserved_hours) {
    // Entries that are not open slots are left out, so the result can be shorter than the
    // reservation, or empty.
    if (!IsOpenSlot(hour)) continue;
    const platform::DateTime at = LocalArrival(todayUtc8, hour, zoneOffset);
    texts.push_back(fmt::format("{}/{} {:02}:{:02}", at.Month(), at.Day(), at.Hour(), at.Minute()));
  }
  return texts;
}

void ShowReservedHours::Step() {
  if (!text) return;
  const HourButtonState& state = Statics<HourButtonState>();
  const std::vector<std::string> times =
      ArrivalTexts(state.today_reserve, BeijingNow(), Platform().clock->ZoneOffset());
  std::string shown = times.empty() ? ReadMenuCsv::GetContent("t-noreserve")
                                    : ReadMenuCsv::GetContent("t-hourreserved") + "  " +
                                          fmt::format("{}", fmt::join(times, "   "));
  // The label is set only when the line differs from the last one written.
  if (shown == shown_) return;
  shown_ = shown;
  text->SetText(shown);
}

}  // namespace knoll
