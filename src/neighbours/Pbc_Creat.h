#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace knoll {

class UiButton;
class UiInputField;
class UiText;

/// The player's own list of words to mask in what other players wrote: a word is added from the field, and
/// the list can be cleared. It is kept as "pingbi", the words joined by ','.
class Pbc_Creat : public Component {
 public:
  /// Texts that are no word.
  static constexpr std::array<std::string_view, 9> not_allow = {"",  ",", "\uff0c", ".",     "\u3002",
                                                                " ", " ", "?",      "\uff1f"};

  Ref<UiInputField> InputField;
  Ref<UiText> show;
  Ref<UiButton> clear;
  Ref<UiButton> submit;
  std::vector<std::string> my_pbc;
  std::string pbc;

  void Started() override;
  void Add_pbc();
  void ClearAll();

 private:
  void Keep();
  void Show();

  Subscription submitted_, cleared_;
};

/// The list with the typed word added: a text that is no word or that is listed as typed changes nothing;
/// otherwise it is added without the blanks around it. A word that holds ',' would split into others, so
/// it is not taken either.
std::vector<std::string> AddPlayerWord(std::vector<std::string> words, std::string_view typed);

}  // namespace knoll
