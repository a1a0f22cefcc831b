#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace knoll {

/// The check words that prove a word list was unscrambled with the right key: the built-in list holds the
/// short one, the list from the server the long one.
inline constexpr std::string_view kBuiltInCheckWord = "\u3400\u3400";
inline constexpr std::string_view kDownloadedCheckWord = "\u3400\u3400\u3400";

/// The words of a list as it ships or arrives: joined by ',' and scrambled with the word-list key. A list
/// that does not hold the check word among its words is none.
std::optional<std::vector<std::string>> UnpackWordList(std::string_view packed, std::string_view checkWord);
/// The words joined by ',' and scrambled, as a list ships.
std::string PackWordList(const std::vector<std::string>& words);

/// The text holds one of the words; empty words never match.
bool ContainsWord(std::string_view text, const std::vector<std::string>& words);
/// The text with every occurrence of each word it holds turned into as many '?' as the word has characters.
/// With `firstOnly` it stops after the first word it masked.
std::string MaskWords(std::string text, const std::vector<std::string>& words, bool firstOnly = false);

/// The player's own words, kept as "pingbi": the words joined by ',' with no ',' at the end.
inline constexpr std::string_view kPlayerWordsKey = "pingbi";
std::vector<std::string> PlayerWords();
/// What another player wrote as this player sees it: the player's own words masked. Only the screen shows
/// it so; what is stored or sent stays as it was.
std::string ShownToPlayer(std::string text);

/// The word lists of the run: the built-in one, loaded at its first use, and the one downloaded from the
/// server in the China edition.
struct WordListsState {
  std::optional<std::vector<std::string>> my_checkwords;
  bool builtInRead = false;
  std::optional<std::vector<std::string>> word;
  /// The download ran in this run.
  bool download = false;
};

}  // namespace knoll
