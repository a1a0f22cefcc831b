/*
 * Places device dates and table cells in the story's fixed year and answers from them which
 * letters are due, how they are dated and what they need first. PrologueTime and DatedOnStart
 * expect today's date already mapped by ConvertToStandardDate, while DayLetterDate, CatchUpTime
 * and EndOfMainLetter take the device's date as it is. Nothing here keeps state: the letters held
 * come in through a callback, the hill's trees through a map.
 */
#include "letters/StoryYear.h"

#include <charconv>

#include "shell/BasicMethod.h"

namespace knoll {
namespace {

constexpr int kFirstStoryMonth = 3;
constexpr int kFirstStoryDay = 21;
// The letter of the day takes the new year's number one day before the story year does.
constexpr int kDayLetterTurnDay = 20;
constexpr int kPrologueMonth = 2;
constexpr double kDaysBeforeDatedOnStart = 15;
constexpr std::string_view kLastLetterBeforeEnd = "1019";
constexpr int kFirstEndLetter = 1020;
constexpr int kLastEndLetter = 1025;

bool BeforeInMarch(const platform::DateTime& date, int day) {
  return date.Month() < kFirstStoryMonth || (date.Month() == kFirstStoryMonth && date.Day() < day);
}

std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::optional<long long> WholeNumber(std::string_view text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that does not belong to the number, so "12a" reads as
  // 12 and only the test of the end turns it away. A number too large for long long comes back as
  // an error.
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

platform::DateTime StoryYearDate(int month, int day) {
  // 2021 has no 29 February, so Make would find no such day.
  if (month == 2 && day == 29) day = 28;
  const bool first = month > kFirstStoryMonth || (month == kFirstStoryMonth && day >= kFirstStoryDay);
  const auto date = platform::DateTime::Make(first ? kStoryFirstYear : kStorySecondYear, month, day);
  return date ? *date : platform::DateTime{};
}

platform::DateTime ConvertToStandardDate(const platform::DateTime& device) {
  return StoryYearDate(device.Month(), device.Day());
}

platform::DateTime LetterDateCell(std::string_view cell) {
  const std::vector<std::string_view> parts = BasicMethod::Split(cell, '-');
  if (parts.size() != 3) return {};
  const auto year = WholeNumber(parts[0]), month = WholeNumber(parts[1]), day = WholeNumber(parts[2]);
  if (!year || !month || !day || *year == 0 || *month == 0 || *day == 0) return {};
  const auto date =
      platform::DateTime::Make(static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day));
  return date ? *date : platform::DateTime{};
}

std::string DayLetterDate(const platform::DateTime& device) {
  // On 20 March this is false and the date becomes "20200320", while StoryYearDate still puts that
  // day in 2021.
  const bool second = BeforeInMarch(device, kDayLetterTurnDay);
  return std::to_string(second ? kStorySecondYear : kStoryFirstYear) + TwoDigits(device.Month()) +
         TwoDigits(device.Day());
}

std::string DayLetterId(const platform::DateTime& device) {
  return "9" + DayLetterDate(device);
}

std::string LetterDateText(int year, const platform::DateTime& time) {
  return std::to_string(year) + "/" + std::to_string(time.Month()) + "/" + std::to_string(time.Day());
}

bool PrologueTime(const platform::DateTime& storyToday) {
  return storyToday >= *platform::DateTime::Make(kStorySecondYear, kPrologueMonth, 1);
}

bool DatedOnStart(const platform::DateTime& storyToday, const platform::DateTime& start) {
  // With a start of 2020-04-04, a letter on the 19th is 15 days on and keeps its own date; on the
  // 20th it takes the start's. A day before the start gives a negative difference, which only the
  // second test catches.
  return storyToday.DaysSince(start) > kDaysBeforeDatedOnStart || storyToday < start;
}

bool CatchUpTime(const platform::DateTime& device, const platform::DateTime& firstLetterDate) {
  // A first letter from 2023 allows catching up from 2024-03-21, but not yet on 2024-03-20.
  return firstLetterDate.Year() < device.Year() && !BeforeInMarch(device, kFirstStoryDay);
}

std::string EndOfMainLetter(const platform::DateTime& device,
                            const std::function<bool(std::string_view)>& held) {
  if (BeforeInMarch(device, kDayLetterTurnDay) || !held(kLastLetterBeforeEnd)) return "";
  // Ids are tried upwards, so a call names a single letter, and "1021" comes up only once "1020"
  // is held.
  for (int id = kFirstEndLetter; id <= kLastEndLetter; ++id)
    if (!held(std::to_string(id))) return std::to_string(id);
  return "";
}

std::string PreviousSerialId(std::string_view id) {
  if (id.empty() || id.back() == '1') return "";
  return std::string(id.substr(0, id.size() - 1)) + std::to_string(id.back() - '0' - 1);
}

bool SerialDemandMet(std::string_view demand, const std::map<Tree, int>& sameTrees) {
  if (demand.empty()) return true;
  bool anyPair = false;
  for (std::string_view item : BasicMethod::Split(demand, ';')) {
    const std::vector<std::string_view> pair = BasicMethod::Split(item, '>');
    if (pair.size() != 2) continue;
    const auto species = WholeNumber(pair[0]);
    if (!species || *species == 0) continue;
    anyPair = true;
    const auto have = sameTrees.find(static_cast<Tree>(*species));
    const int count = have == sameTrees.end() ? 0 : have->second;
    // With "3>2;7>1" and only two trees of species 3 on the hill, the second pair finds 0 < 1 and
    // fails the demand. A count that is no number asks for 0 trees.
    if (count < WholeNumber(pair[1]).value_or(0)) return false;
  }
  return anyPair;
}

std::string BranchOf(std::string_view cell) {
  return cell == "2" ? "2" : "1";
}

}  // namespace knoll
