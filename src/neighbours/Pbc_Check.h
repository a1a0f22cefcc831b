#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace knoll {

class UiInputField;

/// The filter of the game's built-in word list: it masks listed words with '?' in an input field and in what
/// other players wrote, and tells whether a name holds one.
class Pbc_Check : public Component {
 public:
  /// The built-in list's file in the asset folder.
  static constexpr std::string_view kListFile = "zz.txt";
  /// While typing, a field is checked at most this often unless `checkWhileInput`.
  static constexpr double kTypingCheckSeconds = 2;

  bool checkWhileInput = false;
  Ref<UiInputField> becheck_inputfield;
  double check_time = -kTypingCheckSeconds;

  void Started() override;

  /// Loads the built-in list once a run; a list without its check word is none.
  static void Prepare();
  static std::string Clean(std::string_view becheck);
  static bool ContainForbiddenWord(std::string_view origin_string);
  void OnValueChanging(bool while_input);

 private:
  Subscription changed_, ended_;
};

/// Hooks the field's edits to a check: while typing (at most every two seconds unless `everyChange`) and
/// at the end of each edit.
void HookWordCheck(UiInputField& field, Subscription& changed, Subscription& ended,
                   const std::function<void(bool)>& check);
/// Whether a check is due now, noting the time when it is.
bool WordCheckDue(bool while_input, bool everyChange, double now, double& check_time);
/// Masks the listed words in the field's text: while typing the first one found, at the end of an edit all.
void MaskField(UiInputField& field, const std::vector<std::string>& words, bool while_input);

}  // namespace knoll
