#include "shell/SetLanguage.h"

#include "shell/Localizasion.h"

namespace knoll {

void SetLanguage::SetMyLangue() {
  if (my_langue != Language::none) Localizasion::SetMyLangue(my_langue);
}

}  // namespace knoll
