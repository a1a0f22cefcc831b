#pragma once

#include <string>
#include <string_view>

#include "platform/store/DateTime.h"
#include "shell/Season.h"

namespace knoll {

namespace platform {
class Random;
}

/// The merchant's friendliness lives in 0 to 22; sending him away leaves it at 20 at most.
inline constexpr int kMrfLikeMax = 22;
inline constexpr int kMrfLikeAfterBye = 20;
/// His visit test draws 0 to 21: with a friendliness of 21 or more he always comes.
inline constexpr int kVisitDrawMax = 21;
/// The guide days: while his guide counter is at most 10 he always comes.
inline constexpr int kGuideDays = 10;

/// What his visit record says of today.
enum class MerchantVisit {
  firstEver,     // no record: he has never come
  newDay,        // the record is of another day
  cameToday,     // he came today (";1")
  sentAwayToday  // he was sent away today (";8")
};

/// The record of a visit: the day's date text, ';' and 1 (he came) or 8 (he was sent away).
std::string VisitRecord(std::string_view today, bool sentAway);
/// How the record relates to today's date text. A record that names another text than today's is of
/// another day, whatever it holds.
MerchantVisit ReadVisit(std::string_view record, std::string_view today);
/// He comes on a new day while his guide lasts, or when the draw (0 to 21) is at most his friendliness.
bool ComesOnNewDay(int mrfguide, int draw, int mrfLike);
/// 22:00 in summer, 21:00 otherwise.
int GoOffWorkTime(Season season);
/// He is on the hill from 05:00 until he goes off work.
bool WithinVisitingHours(int hour, int goOffWorkTime);
/// His friendliness after a change, kept within 0 to `most`.
int Friendliness(int like, int change, int most = kMrfLikeMax);
/// A friendliness read from the store: at least 1.
int LoadedFriendliness(int stored);
/// The id of his ordinary line. Of 59 draws, 50 pick a line of the season (season × 100 + 1..50); the others
/// pick a numbered line up to `indexMax`, from 13 on unless the draw is odd or the oldest tree is 100 days
/// old, so that the lines of an old hill wait for one.
std::string OrdinaryLineId(platform::Random& random, Season season, double oldestTreeDays, int indexMax);
/// The birthday's month and day are the date's. A text that is no date is no birthday.
bool IsBirthday(std::string_view birthday, const platform::DateTime& date);

}  // namespace knoll
