/*
 * At start, outside cn and cnt, looks up one menu text and either writes it to the object's UiText
 * or keeps it for a button's toast.
 */
#include "shell/UseMenuCsv_ExceptCN.h"

#include "engine/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "shell/LocalizasionState.h"
#include "shell/ReadMenuCsv.h"
#include "shell/Tip_Disposable.h"

namespace knoll {

void UseMenuCsv_ExceptCN::Started() {
  const Language language = LocalizasionStatics().langue;
  if (language == Language::cn || language == Language::cnt) return;
  // The species name goes before my_id when both are set.
  const std::string& key = specis.empty() ? my_id : specis;
  if (key.empty()) return;
  if (UiText* text = object().Get<UiText>()) {
    text->SetText(ReadMenuCsv::GetContent(key));
  } else if (UiButton* button = object().Get<UiButton>()) {
    content = ReadMenuCsv::GetContent(key);
    // Reached only without a UiText, so an object with both never gets the toast.
    click_ = button->onClick.Subscribe([this] {
      if (!content.empty()) Tip_Disposable::Show(content);
    });
  }
}

}  // namespace knoll
