/*
 * Holds the merchant's rules as functions without state: the caller passes in dates, draws and
 * friendliness, and stores the results. VisitRecord writes the text that ReadVisit later takes
 * apart.
 */
#include "collection/MerchantRules.h"

#include <algorithm>

#include "platform/store/Random.h"
#include "shell/BasicMethod.h"

namespace knoll {
namespace {

constexpr int kSeasonLines = 50;
constexpr int kLineDraws = 59;
constexpr int kYoungHillFirstLine = 13;
constexpr double kOldHillDays = 100;
constexpr int kArrivalHour = 5;
constexpr int kSummerOffWork = 22;
constexpr int kOffWork = 21;

}  // namespace

std::string VisitRecord(std::string_view today, bool sentAway) {
  return std::string(today) + (sentAway ? ";8" : ";1");
}

MerchantVisit ReadVisit(std::string_view record, std::string_view today) {
  if (record.empty()) return MerchantVisit::firstEver;
  const auto parts = BasicMethod::Split(record, ';');
  if (parts[0] != today) return MerchantVisit::newDay;
  // A record of today with no second part, or with one other than 8, counts as having come.
  return parts.size() > 1 && parts[1] == "8" ? MerchantVisit::sentAwayToday : MerchantVisit::cameToday;
}

bool ComesOnNewDay(int mrfguide, int draw, int mrfLike) {
  return mrfguide <= kGuideDays || draw <= mrfLike;
}

int GoOffWorkTime(Season season) {
  return season == Season::summer ? kSummerOffWork : kOffWork;
}

bool WithinVisitingHours(int hour, int goOffWorkTime) {
  return hour >= kArrivalHour && hour < goOffWorkTime;
}

int Friendliness(int like, int change, int most) {
  return std::clamp(like + change, 0, most);
}

int LoadedFriendliness(int stored) {
  return std::max(stored, 1);
}

std::string OrdinaryLineId(platform::Random& random, Season season, double oldestTreeDays, int indexMax) {
  const int a = random.Integer(1, kLineDraws + 1);
  if (a <= kSeasonLines) return std::to_string(static_cast<int>(season) * 100 + a);
  // Only draws 51 to 59 get here. On a young hill an even one such as 52 starts at 13, so an
  // indexMax of 21 gives 13 to 21.
  const int low = (a % 2 == 1 || oldestTreeDays >= kOldHillDays) ? 1 : kYoungHillFirstLine;
  return std::to_string(random.Integer(low, indexMax + 1));
}

bool IsBirthday(std::string_view birthday, const platform::DateTime& date) {
  const platform::DateTime day = BasicMethod::StringToDate(birthday);
  // The zero test comes first, so an unreadable birthday cannot match a date.
  return !day.IsZero() && day.Month() == date.Month() && day.Day() == date.Day();
}

}  // namespace knoll
