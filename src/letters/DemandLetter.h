#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "letters/DemandLetterState.h"
#include "platform/store/DateTime.h"
#include "shell/ReadCsv.h"

namespace knoll {

/// The save key of the branches the choice letters took.
inline constexpr std::string_view kBranchesKey = "sheshen_branches";

/// The letter schedule. Once per game day it walks the story's calendar row by row, finds the next letter
/// that is due and whose trees the hill has, fetches its text from the plot table or the server and hands
/// it to the letter store; when nothing is due, it looks for the letter of the day. In the weeks before
/// the story year turns it may choose the prologue for the next run.
class DemandLetter : public ReadCsv {
 public:
  /// Fetch `testId` instead of walking the calendar (scene data).
  bool test = false;
  int testId = 99;
  /// The row id of the letter being fetched: the id it is stored under.
  std::string originId;
  std::map<std::string, std::string> sheshen_branches;
  /// 1 in a run of the prologue.
  int wedgeLetter = 0;
  /// The row the next walk starts from: one past the last letter fetched in this scene.
  int lastX = 0;

  void SetUp() override;
  void Started() override;

  /// Starts a walk, unless a letter waits or is being read.
  void CheckNewLetter();
  Routine DoIHaveNewLetter();
  Routine DemandLetterFormServer(std::string postId);
  /// Fetches the letter of the day, unless it is held.
  void CheckTodayLetter();

  /// The date part of the letter of the day's id.
  static std::string DateToString();
  /// The device date in the story year.
  static platform::DateTime ConvertToStandardDate();
  /// A start or end cell as a day, the zero date when it does not count.
  static platform::DateTime StringToDate(std::string_view date);
  /// The year of the game's today, the month and the day of `time`, as a stored date.
  static std::string TimeToString(const platform::DateTime& time);
  /// The catch-up letter at the story's end, or "".
  static std::string EndOfMainLetter();

  /// Keeps the branch a choice letter took, once.
  void NoteBranches(const std::string& id, const std::string& branch_id);
  /// The branch of a choice letter for the hill as it is now: by the oldest tree, "1" when it cannot tell.
  std::string GetSheshenBranchInCsv(std::string_view id) const;

 private:
  /// The row's cell under the column's name.
  std::string Cell(std::size_t row, std::string_view column) const { return RowReadName(row, column); }
  /// The fetch id of a due row that is not held, or "" when the row is skipped.
  std::string FetchIdOf(std::size_t row, const std::string& id);
  void LoadBranches();
  bool instance_ = false;
};

}  // namespace knoll
