/*
 * Maps each language to its table column name; none, maxIndex and unknown values all give "none".
 */
#include "shell/Language.h"

namespace knoll {

const char* LanguageName(Language language) {
  switch (language) {
    case Language::cn:
      return "cn";
    case Language::cnt:
      return "cnt";
    case Language::en:
      return "en";
    case Language::ja:
      return "ja";
    default:
      return "none";
  }
}

}  // namespace knoll
