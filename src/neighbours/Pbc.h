#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "neighbours/Pbc_Check.h"

namespace knoll {

class UiInputField;

/// The filter of the word list that the China edition downloads once from the game server: it masks those
/// words in an input field. The list is kept in "pbc.txt" in the data folder.
class Pbc : public Component {
 public:
  bool checkWhileInput = false;
  Ref<UiInputField> becheck_inputfield;
  double check_time = -Pbc_Check::kTypingCheckSeconds;

  void Started() override;

  /// Loads the downloaded file unless loaded; a file without its check word is deleted, so that the next run
  /// downloads it again.
  static void Check();
  Routine Download();
  void OnValueChanging(bool while_input);

 private:
  Subscription changed_, ended_;
};

}  // namespace knoll
