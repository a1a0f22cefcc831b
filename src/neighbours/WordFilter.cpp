/*
 * Converts word lists between scrambled text and plain vectors, and finds or masks their words in
 * a text. Matching compares bytes, while a mask is as long as the word's characters. The player's
 * own words are kept unscrambled in the preferences and read anew for each text shown, so a
 * changed list takes effect with the next one.
 */
#include "neighbours/WordFilter.h"

#include <exception>

#include "engine/Services.h"
#include "platform/device/Log.h"
#include "platform/store/PreferenceStore.h"
#include "shell/BasicMethod.h"

namespace knoll {
namespace {

/// The characters of UTF-8 text: every byte that does not continue a character starts one.
std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

std::string_view WordListKey() {
  return Platform().settings.wordListKey;
}

}  // namespace

std::optional<std::vector<std::string>> UnpackWordList(std::string_view packed, std::string_view checkWord) {
  const std::string plain = BasicMethod::TextDecrypt(WordListKey(), packed);
  std::vector<std::string> words;
  bool checked = false;
  for (const std::string_view word : BasicMethod::Split(plain, ',')) {
    if (word == checkWord) checked = true;
    words.emplace_back(word);
  }
  // A wrong key gives text without the check word, so the whole list is refused. An accepted list
  // still contains the check word.
  if (!checked) return std::nullopt;
  return words;
}

std::string PackWordList(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : ",") + word;
  return BasicMethod::TextEncrypt(WordListKey(), joined);
}

bool ContainsWord(std::string_view text, const std::vector<std::string>& words) {
  for (const std::string& word : words)
    if (!word.empty() && text.find(word) != std::string_view::npos) return true;
  return false;
}

std::string MaskWords(std::string text, const std::vector<std::string>& words, bool firstOnly) {
  for (const std::string& word : words) {
    if (word.empty() || text.find(word) == std::string::npos) continue;
    const std::string mask(Characters(word), '?');
    // The search resumes behind the mask; otherwise a word such as "?" would find its own mask
    // forever.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + mask.size()))
      text.replace(at, word.size(), mask);
    if (firstOnly) break;
  }
  return text;
}

std::vector<std::string> PlayerWords() {
  std::vector<std::string> words;
  if (!Platform().prefs) return words;
  try {
    const std::string kept = Platform().prefs->GetString(kPlayerWordsKey, "");
    for (const std::string_view word : BasicMethod::Split(kept, ','))
      if (!word.empty()) words.emplace_back(word);
  } catch (const std::exception& error) {
    platform::Log(std::string("屏蔽词读取失败: ") + error.what());
  }
  return words;
}

std::string ShownToPlayer(std::string text) {
  return MaskWords(std::move(text), PlayerWords());
}

}  // namespace knoll
