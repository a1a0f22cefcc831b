#include "sky/StarNote.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Object.h"
#include "engine/ui/UiImage.h"
#include "shell/UseMenuCsv.h"
#include "sky/ConstellationState.h"
#include "sky/StarNotes.h"

namespace knoll {

void StarNote::Created() {
  if (useMenuCsv) useMenuCsv->my_id = fmt::format("star{}", static_cast<int>(my_star));
  StarNoteState& notes = Statics<StarNoteState>();
  if (notes.loaded) return;
  notes.my_starNotes = LoadStarNotes();
  notes.loaded = true;
}

void StarNote::Activated() {
  StarNoteState& notes = Statics<StarNoteState>();
  // The game's own list, once the sky has read it, knows of tonight's note before any save is read again.
  if (const auto& game = ConstellationStatics().my_starNotes) {
    notes.my_starNotes = *game;
    notes.newNote = true;
  }
  if (!image) return;
  const bool noted = std::ranges::find(notes.my_starNotes, my_star) != notes.my_starNotes.end();
  image->color.a = noted ? 1 : kUnnotedAlpha;
}

void Constellation_tip::Activated() {
  if (LoadStarNotes().empty()) return;
  SetEnabled(false);
  object().SetActive(false);
}

}  // namespace knoll
