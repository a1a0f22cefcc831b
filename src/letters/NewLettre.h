#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "letters/NewLettreState.h"
#include "platform/store/FileSystem.h"
#include "shell/ReadCsv.h"

namespace knoll {

class LettreWriter;
class UiButton;

/// The letter store. It keeps the letters received in the letter file, holds the letter just fetched
/// behind the letter button, and when the button is pressed files the letter in story order and hands its
/// pages to the writer. It also runs the repairs that support commands ask for at the next start.
class NewLettre : public ReadCsvInFile {
 public:
  using State = NewLettreState::LettreState;

  std::string originText;
  std::string myid = "0";
  std::vector<std::string> pageText;
  Ref<LettreWriter> typewriter;
  Ref<UiButton> letterButton;

  void SetUp() override;
  void Started() override;
  void Destroyed() override;

  bool HaveChapter(std::string_view id) const;
  /// The stored date of the letter, "" when it is not held.
  std::string GetRealLettreDate(std::string_view id) const;
  /// A fetched letter waits behind the button.
  void SaveOneLettre(const std::string& id, const std::string& originalLetter);
  /// The button was pressed.
  void Show();
  void ShowNewLetter(const std::string& id, const std::string& originalLetter);
  bool SaveNewChapter(const std::string& id, const std::string& text);
  void SplitToPage(std::string_view text);
  /// Files one letter under the date it is to carry.
  void SaveCSV(const std::string& id, const std::string& text);
  /// Keeps the first row of each id in the letter file.
  static void DeleteRepeat();
  /// The repairs asked for at the next start: 1 drops the prologue's rows from the letter file, 2 the
  /// story's rows from the prologue file, any other number the rows of that id from the letter file.
  static void TempRepair(int optionalDelete);

 private:
  void ChangeOldFileName();
  void Repair();
  bool instance_ = false;
  Subscription click_;
};

}  // namespace knoll
