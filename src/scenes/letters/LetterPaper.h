#pragma once

#include <glm/glm.hpp>

namespace knoll {

class Object;
class UiText;
class World;

/// The letter paper, shared by the hill and the letter check, so that both lay a page out alike.
namespace letter_paper {

inline constexpr glm::vec2 kPaper{1100, 880};
inline constexpr glm::vec2 kWords{960, 555};
inline constexpr glm::vec2 kWordsAt{0, 30};
inline constexpr float kFontSize = 48;
/// A page of the paper shows at most this many lines.
inline constexpr int kLines = 9;

/// The text box of a page, as the paper shows it when the paper lies at `paperAt`.
UiText& Words(World& world, Object& parent, const char* name, glm::vec2 paperAt);

}  // namespace letter_paper
}  // namespace knoll
