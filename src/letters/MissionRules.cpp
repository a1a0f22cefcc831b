/*
 * Decides which trees the birds' reward picks, how many it lengthens and which right-hand mission
 * a day brings. Classify feeds RewardAmount, while Age, Lastday and the coin feed Compare, by
 * which Sequence orders the list that PickLuckyTrees cuts short. Time and chance come in as
 * arguments, and nothing is kept between calls.
 */
#include "letters/MissionRules.h"

#include <array>
#include <utility>

#include "shell/BasicMethod.h"

namespace knoll {
namespace {

constexpr int kFirstSwimmer = 1, kFirstWader = 7, kFirstGroundBird = 10, kFirstClimber = 12,
              kFirstHunter = 19;
constexpr int kOneBird = 1, kOneFamily = 3, kSameBird = 5;
constexpr int kVisitHour = 5;
constexpr int kRightChoices = 3;

}  // namespace

std::string_view ConditionName(Condition rule) {
  static constexpr std::array<std::string_view, kConditionCount> kNames{"oldest", "youngest", "random",
                                                                        "left_earliest", "left_latest"};
  return kNames[static_cast<std::size_t>(rule)];
}

// The limits rise, so each test relies on the ones before it: 9 is not below 7 but is below 10,
// hence a wader.
BirdClass Classify(int index) {
  if (index < kFirstSwimmer) return BirdClass::song;
  if (index < kFirstWader) return BirdClass::swim;
  if (index < kFirstGroundBird) return BirdClass::wader;
  if (index < kFirstClimber) return BirdClass::land;
  if (index < kFirstHunter) return BirdClass::climb;
  return BirdClass::fierce;
}

int RewardAmount(int birdL, int birdR) {
  // Equal birds also share a family, so this test must come first. Birds 7 and 9 are both waders
  // and give 3, while 6 and 7 fall on either side of a limit and give 1.
  if (birdL == birdR) return kSameBird;
  return Classify(birdL) == Classify(birdR) ? kOneFamily : kOneBird;
}

double Age(const TreeInfo& me, const platform::DateTime& now) {
  return now.HoursSince(me.Birthday);
}

double Lastday(const TreeInfo& me, const platform::DateTime& now) {
  return me.Birthday.AddDays(me.LeftDay).DaysSince(now);
}

// The comparisons are strict, so trees that tie answer false and stay behind the pivot in list
// order.
bool Compare(Condition rule, const TreeInfo& newer, const TreeInfo& older, const platform::DateTime& now,
             const std::function<int()>& coin) {
  switch (rule) {
    case Condition::oldest:
      return Age(newer, now) > Age(older, now);
    case Condition::youngest:
      return Age(newer, now) < Age(older, now);
    case Condition::random:
      return coin() == 1;
    case Condition::left_earliest:
      return Lastday(newer, now) < Lastday(older, now);
    case Condition::left_latest:
      return Lastday(newer, now) > Lastday(older, now);
  }
  return false;
}

// Records must not be null. For the oldest rule and ages 5, 8, 3, 9 the first split gives 8, 9, 5,
// 3 and the next one turns the front into 9, 8.
std::vector<TreeRecord> Sequence(Condition rule, std::vector<TreeRecord> origin,
                                 const platform::DateTime& now, const std::function<int()>& coin) {
  // Each part still to order is a range of the list; ordering one splits it in place around its pivot into
  // two smaller parts. The back part waits under the front one, so the front is always ordered first.
  std::vector<std::pair<std::size_t, std::size_t>> parts{{0, origin.size()}};
  std::vector<TreeRecord> front, back;
  while (!parts.empty()) {
    const auto [from, to] = parts.back();
    parts.pop_back();
    if (to - from < 2) continue;
    // The pivot is copied out because the front part is written over its slot.
    const TreeRecord pivot = origin[from];
    front.clear();
    back.clear();
    for (std::size_t i = from + 1; i < to; ++i)
      (Compare(rule, *origin[i], *pivot, now, coin) ? front : back).push_back(origin[i]);
    std::size_t at = from;
    for (TreeRecord& tree : front) origin[at++] = std::move(tree);
    const std::size_t pivotAt = at;
    origin[at++] = pivot;
    for (TreeRecord& tree : back) origin[at++] = std::move(tree);
    // The front part is pushed last so that it is popped next; swapping the two would change which
    // pairs the random rule's coins decide.
    parts.emplace_back(pivotAt + 1, to);
    parts.emplace_back(from, pivotAt);
  }
  return origin;
}

std::vector<TreeRecord> PickLuckyTrees(Condition rule, int amount, const std::vector<TreeRecord>& trees,
                                       const platform::DateTime& now, const std::function<int()>& coin) {
  if (trees.empty()) return {};
  // Zero or a negative amount becomes 1 before the cast, which would otherwise turn a negative
  // into a huge count.
  const auto count = static_cast<std::size_t>(std::max(amount, 1));
  // When all trees are taken they come back in list order, and no coin is asked.
  if (count >= trees.size()) return trees;
  std::vector<TreeRecord> ordered = Sequence(rule, trees, now, coin);
  ordered.resize(count);
  return ordered;
}

RightMission RightMissionOf(bool sharing, std::optional<int> depot, int dayOfMonth, bool allowVisit,
                            int hour) {
  if (!sharing || !depot) return RightMission::diary;
  // Depot 7 on day 12 gives 19 mod 3 = 1: the visit from 05:00 when allowed, the card question at
  // 04:00. A negative sum may leave a negative remainder, which also ends at the card question.
  const int r = (*depot + dayOfMonth) % kRightChoices;
  if (r == 0) return RightMission::diary;
  if (r == 1 && allowVisit && hour >= kVisitHour) return RightMission::visit;
  return RightMission::card;
}

bool SameDay(std::string_view stored, const platform::DateTime& today) {
  const platform::DateTime day = BasicMethod::StringToDate(stored);
  // Today goes through text and back so that both sides carry only what the text form holds; a
  // zero date matches nothing.
  return !day.IsZero() && day == BasicMethod::StringToDate(BasicMethod::DateToString(today));
}

}  // namespace knoll
