#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "shell/ReadCsv.h"

namespace knoll {

class UiInputField;
class UiText;

/// The letter check of a test scene: fetches one letter, or every letter of the schedule with both branches
/// of each choice, as the game does (the plot table, then the server), and lays each out on the paper.
class GetTestLetter : public ReadCsv {
 public:
  bool test = true;
  /// The letter id and the language number, as typed.
  Ref<UiInputField> session, language;
  Ref<UiText> showCurrent;
  int testId = 99;
  /// A fetch runs.
  bool coro = false;

  void SetUp() override;

  void SetLetterSession();
  void SetLanguage();
  void GetLetter();
  void CheckAll();

 private:
  Routine Fetch(std::string id);
  Routine CheckEvery();
};

}  // namespace knoll
