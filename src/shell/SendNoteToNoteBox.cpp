/*
 * Sends one note to the shared hint box when the button is clicked. The text is looked up at the
 * click, so it follows the language of that moment.
 */
#include "shell/SendNoteToNoteBox.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "shell/LocalizasionState.h"
#include "shell/Note_Box.h"

namespace knoll {

void SendNoteToNoteBox::Started() {
  if (UiButton* button = object().Get<UiButton>()) click_ = button->onClick.Subscribe([this] { SendText(); });
}

void SendNoteToNoteBox::SetUp() {
  fileName = "note";
  ReadCsv::SetUp();
}

void SendNoteToNoteBox::SendText() {
  Note_Box* box = Statics<Note_BoxState>().instance.get();
  const Language language = LocalizasionStatics().langue;
  // Without a box or a language the click does nothing.
  if (box == nullptr || language == Language::none) return;
  box->ChangeText(GetStringByIdAndName(sayThisWhenClick, LanguageName(language), true));
}

}  // namespace knoll
