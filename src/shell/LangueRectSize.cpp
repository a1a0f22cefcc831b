/*
 * Resizes the rectangle once at start when the current language has an entry in two lists paired
 * by position.
 */
#include "shell/LangueRectSize.h"

#include "engine/Object.h"
#include "engine/ui/UiRect.h"
#include "shell/LocalizasionState.h"

namespace knoll {

const glm::vec2* SizeForLanguage(const std::vector<Language>& resizeLangue,
                                 const std::vector<glm::vec2>& resize, Language langue) {
  if (langue == Language::cn || langue == Language::cnt || resizeLangue.size() != resize.size())
    return nullptr;
  // The first match wins. The result points into resize, so it holds only while that list is
  // unchanged.
  for (std::size_t i = 0; i < resizeLangue.size(); ++i)
    if (resizeLangue[i] == langue) return &resize[i];
  return nullptr;
}

void LangueRectSize::Started() {
  UiRect* rect = object().Get<UiRect>();
  if (const glm::vec2* size = SizeForLanguage(resizeLangue, resize, LocalizasionStatics().langue);
      size && rect)
    rect->size = *size;
}

}  // namespace knoll
