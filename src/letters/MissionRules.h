#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "garden/PlantRecords.h"
#include "platform/store/DateTime.h"

namespace knoll {

/// The order in which the birds' reward picks its trees.
enum class Condition { oldest = 0, youngest = 1, random = 2, left_earliest = 3, left_latest = 4 };
inline constexpr int kConditionCount = 5;
std::string_view ConditionName(Condition rule);

enum class BirdClass { song = 0, swim = 1, wader = 2, land = 3, climb = 4, fierce = 5 };

/// The family of a bird by its index: 0 or less songbirds, 1 to 6 swimmers, 7 to 9 waders, 10 and 11 ground
/// birds, 12 to 18 climbers, 19 and above birds of prey.
BirdClass Classify(int index);

/// How many trees two birds lengthen: 1, 3 for two of one family, 5 for one bird twice.
int RewardAmount(int birdL, int birdR);

/// Hours from the tree's birth to `now`; the days from `now` to the end of its stay.
double Age(const TreeInfo& me, const platform::DateTime& now);
double Lastday(const TreeInfo& me, const platform::DateTime& now);

using TreeRecord = std::shared_ptr<TreeInfo>;
/// Whether `newer` goes before `older` under the rule; the random rule asks `coin` for its 0 or 1.
bool Compare(Condition rule, const TreeInfo& newer, const TreeInfo& older, const platform::DateTime& now,
             const std::function<int()>& coin);

/// The trees ordered as a quicksort takes them: the first tree is the pivot, the others in list order go
/// before it when they compare so and after it otherwise, and each part is ordered the same way, the front
/// part first. Done with a list of parts to order rather than recursion, so that a long list cannot exhaust
/// the stack; the random rule's coins are asked in the same order as a recursion would.
std::vector<TreeRecord> Sequence(Condition rule, std::vector<TreeRecord> origin,
                                 const platform::DateTime& now, const std::function<int()>& coin);

/// The first `amount` trees of the rule's order (at least 1), or all of them when there are no more.
std::vector<TreeRecord> PickLuckyTrees(Condition rule, int amount, const std::vector<TreeRecord>& trees,
                                       const platform::DateTime& now, const std::function<int()>& coin);

/// The right-hand mission of a day.
enum class RightMission { card = 2, diary = 3, visit = 4 };

/// With sharing on and a seed depot, (depot + day of the month) mod 3 chooses: 0 the diary, 1 the visit once
/// visits are allowed and it is 05:00 or later (else the card question), anything else the card question.
/// Without sharing or a depot, the diary.
RightMission RightMissionOf(bool sharing, std::optional<int> depot, int dayOfMonth, bool allowVisit,
                            int hour);

/// The stored day names the same day as `today`.
bool SameDay(std::string_view stored, const platform::DateTime& today);

}  // namespace knoll
