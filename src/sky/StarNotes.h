#pragma once

#include <string>
#include <vector>

#include "sky/Stars.h"

namespace knoll {

/// Notes beyond this many are a damaged list, which starts anew.
inline constexpr size_t kMostStarNotes = 25;

/// The saved notes as the game reads them: a missing key, a list that does not read or one longer than
/// `kMostStarNotes` gives an empty list, and numbers that name no constellation are dropped.
std::vector<Stars> LoadStarNotes();
void SaveStarNotes(const std::vector<Stars>& notes, const std::string& date);

}  // namespace knoll
