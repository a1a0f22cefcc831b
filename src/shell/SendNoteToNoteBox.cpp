#include "shell/SendNoteToNoteBox.h"

#include "engine/World.h"
#include "shell/LocalizasionState.h"
#include "shell/Note_Box.h"

namespace knoll {

void SendNoteToNoteBox::SetUp() {
  fileName = "note";
  ReadCsv::SetUp();
}

void SendNoteToNoteBox::SendText() {
  Note_Box* box = Statics<Note_BoxState>().instance.get();
  const Language language = LocalizasionStatics().langue;
  if (box == nullptr || language == Language::none) return;
  box->ChangeText(GetStringByIdAndName(sayThisWhenClick, LanguageName(language), true));
}

}  // namespace knoll
