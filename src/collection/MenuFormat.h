#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace knoll {

/// A text with its {0}, {1}… filled in from the values in order; the text as it stands when it does not
/// take them.
std::string FillIn(std::string_view text, const std::vector<std::string>& values);
/// The menu's text of the key, filled in.
std::string MenuFormat(std::string_view key, const std::vector<std::string>& values);
/// A count as the challenge shows it: ">100" above 100.
std::string CountText(int count);

}  // namespace knoll
