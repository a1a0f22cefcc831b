/*
 * Holds the player's words in three matching forms: my_pbc as the working list, pbc as the joined
 * text in the preferences, and the line on screen. A change alters my_pbc first, then runs Keep
 * and Show, which both rebuild their form from the whole list.
 */
#include "neighbours/Pbc_Creat.h"

#include <algorithm>
#include <exception>

#include "engine/Services.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "neighbours/WordFilter.h"
#include "platform/device/Log.h"
#include "platform/store/PreferenceStore.h"

namespace knoll {
namespace {

/// The blanks trimmed from a word: ASCII spaces and tabs and the ideographic space.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  bool trimmed = true;
  // Blanks of different kinds can alternate, so passes repeat until one removes nothing: a tab, a
  // space and "a" take two passes, as the space is tried before the tab.
  while (trimmed) {
    trimmed = false;
    for (const std::string_view blank : {std::string_view(" "), std::string_view("\t"), kIdeographicSpace}) {
      if (text.starts_with(blank)) text.remove_prefix(blank.size()), trimmed = true;
      if (text.ends_with(blank)) text.remove_suffix(blank.size()), trimmed = true;
    }
  }
  return text;
}

}  // namespace

std::vector<std::string> AddPlayerWord(std::vector<std::string> words, std::string_view typed) {
  const auto& refused = Pbc_Creat::not_allow;
  if (std::find(refused.begin(), refused.end(), typed) != refused.end()) return words;
  if (std::find(words.begin(), words.end(), typed) != words.end()) return words;
  // The list is searched again after trimming: with "a" listed, " a" passes the search above but
  // is found here. Two spaces are no entry of not_allow and drop out as empty.
  const std::string_view word = Trimmed(typed);
  if (word.empty() || word.find(',') != std::string_view::npos) return words;
  if (std::find(words.begin(), words.end(), word) != words.end()) return words;
  words.emplace_back(word);
  return words;
}

void Pbc_Creat::Started() {
  if (UiButton* button = submit.get()) submitted_ = button->onClick.Subscribe([this] { Add_pbc(); });
  if (UiButton* button = clear.get()) cleared_ = button->onClick.Subscribe([this] { ClearAll(); });
  my_pbc = PlayerWords();
  Show();
}

void Pbc_Creat::Add_pbc() {
  UiInputField* field = InputField.get();
  if (!field) return;
  const std::vector<std::string> added = AddPlayerWord(my_pbc, field->Value());
  // An unchanged list means the text was not taken, so it stays in the field and nothing is saved.
  if (added == my_pbc) return;
  my_pbc = added;
  field->SetValue("");
  Keep();
  Show();
}

void Pbc_Creat::ClearAll() {
  my_pbc.clear();
  Keep();
  Show();
}

void Pbc_Creat::Keep() {
  pbc.clear();
  // The comma goes before each word but the first, so "a" and "b" give "a,b".
  for (const std::string& word : my_pbc) pbc += (pbc.empty() ? "" : ",") + word;
  try {
    Platform().prefs->SetString(kPlayerWordsKey, pbc);
  } catch (const std::exception& error) {
    platform::Log(std::string("屏蔽词保存失败: ") + error.what());
  }
}

void Pbc_Creat::Show() {
  std::string listed;
  for (const std::string& word : my_pbc) listed += (listed.empty() ? "" : "  \u00b7  ") + word;
  if (UiText* text = show.get()) text->SetPlainText(listed);
}

}  // namespace knoll
