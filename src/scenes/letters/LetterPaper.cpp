/*
 * Makes a page's text box by adding the fixed offset kWordsAt to the paper's position, so the
 * words follow the paper wherever a scene lays it.
 */
#include "scenes/letters/LetterPaper.h"

#include "engine/Object.h"
#include "engine/ui/UiText.h"
#include "scenes/Widgets.h"

namespace knoll::letter_paper {

UiText& Words(World& world, Object& parent, const char* name, glm::vec2 paperAt) {
  UiText& text = widgets::Node(world, parent, name, paperAt + kWordsAt, kWords).Add<UiText>();
  text.fontSize = kFontSize;
  text.color = widgets::kInk;
  return text;
}

}  // namespace knoll::letter_paper
