#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "garden/Tree.h"
#include "platform/store/DateTime.h"

namespace knoll {

/// The story year runs from 2020-03-21 to 2021-03-20; every day of the calendar is mapped onto it by its
/// month and day, so the letters come on the same days every year.
inline constexpr int kStoryFirstYear = 2020;
inline constexpr int kStorySecondYear = 2021;

/// A whole decimal number and nothing else ("12", "-1"), or nothing: the ids, counts and dates of letters.
std::optional<long long> WholeNumber(std::string_view text);

/// The day of the story year with this month and day: 21 March to 31 December in 2020, 1 January to 20 March
/// in 2021, and 29 February as 2021-02-28. The zero date for a month and day that name no day.
platform::DateTime StoryYearDate(int month, int day);

/// The device's date in the story year.
platform::DateTime ConvertToStandardDate(const platform::DateTime& device);

/// A start or end cell of the letter schedule ("2020-4-4") as its day, or the zero date when it is not three
/// non-zero numbers joined by '-' that form a real day.
platform::DateTime LetterDateCell(std::string_view cell);

/// The year part of the letter of the day ("2020" from 20 March, "2021" from 1 January), then the month and
/// the day in two digits each: "20200320". Its year turns on 20 March, one day before the story year.
std::string DayLetterDate(const platform::DateTime& device);
/// The id of the letter of the day: "9" and its date.
std::string DayLetterId(const platform::DateTime& device);

/// A letter's stored date: the year given, then the month and the day of `time`, joined by '/' without
/// leading zeros.
std::string LetterDateText(int year, const platform::DateTime& time);

/// From 1 February of the story year to its end the prologue may be read.
bool PrologueTime(const platform::DateTime& storyToday);

/// A letter that comes more than 15 days after its start, or before it (a catch-up letter), is dated on its
/// start day.
bool DatedOnStart(const platform::DateTime& storyToday, const platform::DateTime& start);

/// The missed letters of the story's end may be caught up: the first letter came in an earlier year and the
/// device date is 21 March or later.
bool CatchUpTime(const platform::DateTime& device, const platform::DateTime& firstLetterDate);

/// The catch-up letter: "" before 20 March of the device's year or while "1019" is not held; else the first
/// of "1020" to "1025" not held, or "" when all six are.
std::string EndOfMainLetter(const platform::DateTime& device,
                            const std::function<bool(std::string_view)>& held);

/// The id a serial letter needs before it: its own with the last digit lowered by one ("10122" for "10123",
/// "1012-1" for "10120", which is never held); "" when its last digit is '1' and it needs none.
std::string PreviousSerialId(std::string_view id);

/// A serial letter's demand ("3>2;7>1": two trees of species 3 and one of species 7) is met by the hill.
/// An empty demand asks for nothing; one without any valid pair is never met.
bool SerialDemandMet(std::string_view demand, const std::map<Tree, int>& sameTrees);

/// A branch of a choice letter from a tree-table cell: "1" or "2" as found, "1" for anything else.
std::string BranchOf(std::string_view cell);

}  // namespace knoll
