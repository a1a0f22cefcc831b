#pragma once

#include <string>

#include "engine/Routine.h"
#include "neighbours/GuestRecord.h"

namespace knoll {

class SaveCloudMaster;

/// The merchant's report of the visits to the own hill since the record was last emptied, and the bird songs
/// that pays: what the record's songs say (1 to 4 when it says none, twice that and 500 more for a minor of
/// the China edition) and `bonusPerVisit` for each visit.
struct VisitReport {
  std::string text;
  int songpops = 0;
};
/// The first `most` names of a list written "a, b, c", and "…" after them when more follow, so that the
/// report of a day with many fans still fits the merchant's box.
std::string FirstNames(const std::string& names, int most);

VisitReport ReportVisits(const GuestVisit& visit, int drawnSongs, int bonusPerVisit, bool minor);

/// The host's read of the own guest record on a day after it was last emptied: when visitors came, the
/// merchant says the report once he can speak, the songs are paid and the record is emptied.
Routine HostDailyRead(SaveCloudMaster& master);

}  // namespace knoll
