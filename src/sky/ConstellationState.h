#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "sky/Stars.h"

namespace knoll {

class StarsRotate;

/// What the star game shares for the whole run: the attempt in progress and the notebook.
struct ConstellationState {
  Stars current_constelllation = Stars::none;
  int count = 0;
  int wrong = 0;
  bool failure = false;
  /// Today's star note is taken.
  bool complete = false;
  int failurecount = 0;
  /// The noted constellations, read once per run by the first star.
  std::optional<std::vector<Stars>> my_starNotes;
  std::string noteDate;
  /// An attempt ended or began again.
  Event<> Finish;
  /// The constellation of the star nearest this frame's touch, found once for all the stars: stars of
  /// neighbouring constellations can lie within one finger's reach, and the nearer one takes the tap.
  long long nearestFrame = -1;
  Stars nearestConstellation = Stars::none;
};

/// The turning star field that holds the constellations.
struct StarsRotateState {
  Ref<StarsRotate> instance;
};

/// The notebook's own copy of the notes, until the game's list exists.
struct StarNoteState {
  std::vector<Stars> my_starNotes;
  bool loaded = false;
  bool newNote = false;
};

inline ConstellationState& ConstellationStatics() {
  return Statics<ConstellationState>();
}

}  // namespace knoll
