#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace knoll::wordlist {

/// The developer's tool for the word lists. Each operation reads "pbc0.txt" in the folder, the words in plain
/// text joined by ',', and writes its own file beside it; false, with the reason on standard error, when a
/// file cannot be read or written.
///
/// "pbc_encrypt.txt": the words scrambled with the key, as the game ships and downloads a list.
bool EncryptTxt(const std::filesystem::path& folder, std::string_view key);
/// "pbc_noRepeat.txt": each word once, in the order of first sight, each followed by ','. It tells the counts
/// before and after.
bool DeleteRepeat(const std::filesystem::path& folder);
/// "single.txt": the distinct words of a single character, each followed by ','.
bool FindSingle(const std::filesystem::path& folder);

/// The words of a plain list; empty ones are dropped.
std::vector<std::string> Words(std::string_view plain);

}  // namespace knoll::wordlist
