/*
 * Reads a comma-separated list from a folder and writes a scrambled, deduplicated or
 * single-character version beside it. Files are handled as raw bytes, because scrambled text must
 * not pass through newline translation. The two plain outputs end every word with a comma, a form
 * that the splitter reads back to the same words.
 */
#include "Pbc_tool.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "backend/WordList.h"

namespace knoll::wordlist {
namespace {

constexpr const char* kSource = "pbc0.txt";

std::optional<std::string> Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << path << "\n";
    // Nothing at all marks an unreadable file; an empty file gives an empty string and counts as
    // read.
    return std::nullopt;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool Write(const std::filesystem::path& path, std::string_view bytes) {
  // An earlier output of the same name is replaced, not appended to.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (out) return true;
  std::cerr << "cannot write " << path << "\n";
  return false;
}

// Counts code points in UTF-8 by skipping continuation bytes, those of the form 10xxxxxx. A
// three-byte Chinese character counts as 1, and two of them, six bytes, as 2.
std::size_t Characters(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

/// The words, each once in the order of first sight.
std::vector<std::string> Distinct(const std::vector<std::string>& words) {
  // The linear search keeps the order without a second container, but its cost grows with the
  // square of the number of distinct words.
  std::vector<std::string> distinct;
  for (const std::string& word : words)
    if (std::find(distinct.begin(), distinct.end(), word) == distinct.end()) distinct.push_back(word);
  return distinct;
}

std::string EachFollowedByComma(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += word + ",";
  return text;
}

}  // namespace

// Cuts at each comma and trims line ends from the tail of each piece, so "a,,b\n" gives a and b.
std::vector<std::string> Words(std::string_view plain) {
  std::vector<std::string> words;
  while (!plain.empty()) {
    const std::size_t comma = plain.find(',');
    std::string_view word = plain.substr(0, comma);
    while (!word.empty() && (word.back() == '\n' || word.back() == '\r')) word.remove_suffix(1);
    if (!word.empty()) words.emplace_back(word);
    // Without a further comma the rest is consumed whole; npos + 1 would wrap to 0 and the loop
    // would never end.
    plain.remove_prefix(comma == std::string_view::npos ? plain.size() : comma + 1);
  }
  return words;
}

bool EncryptTxt(const std::filesystem::path& folder, std::string_view key) {
  const auto plain = Read(folder / kSource);
  // The source is scrambled as it stands, commas and line ends included. If it could not be read,
  // the || stops before anything is written.
  if (!plain || !Write(folder / "pbc_encrypt.txt", backend::Scramble(*plain, key))) {
    std::cerr << "pbc creat error\n";
    return false;
  }
  return true;
}

bool DeleteRepeat(const std::filesystem::path& folder) {
  const auto plain = Read(folder / kSource);
  if (!plain) return false;
  const std::vector<std::string> words = Words(*plain);
  const std::vector<std::string> distinct = Distinct(words);
  std::cout << words.size() << " words, " << distinct.size() << " without repeats\n";
  return Write(folder / "pbc_noRepeat.txt", EachFollowedByComma(distinct));
}

bool FindSingle(const std::filesystem::path& folder) {
  const auto plain = Read(folder / kSource);
  if (!plain) return false;
  std::vector<std::string> single;
  // Repeats go first, so a character listed twice is written once.
  for (const std::string& word : Distinct(Words(*plain)))
    if (Characters(word) == 1) single.push_back(word);
  return Write(folder / "single.txt", EachFollowedByComma(single));
}

}  // namespace knoll::wordlist
