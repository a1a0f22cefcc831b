#pragma once

#include <string>
#include <string_view>

namespace knoll::backend {

/// The game's text scrambler: each UTF-16 unit of the text XOR the key's unit at the same index modulo
/// the key's length. Applied twice it gives the text back; invalid UTF-8 counts as U+FFFD.
std::string Scramble(std::string_view text, std::string_view key);

/// The word list as the game downloads it: the entries of a list file, one a line, joined by ',' and
/// scrambled with the word-list key.
std::string PackWordList(std::string_view lines, std::string_view key);

}  // namespace knoll::backend
