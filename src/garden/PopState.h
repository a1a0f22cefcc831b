#pragma once

namespace knoll {

/// What the song bubbles share for the run.
struct SongPopState {
  /// Bubbles alive; the trees release no new one while it is above 50.
  int sum = 0;
  /// Songs the next tapped bubble gives: every bubble a tree was refused adds 2, a collection resets it.
  int density = 2;
  /// Game time of the last save of songs.
  float last_collect_time = 0;
};

/// What the heart bubbles share for the run.
struct HeartPopState {
  /// Game time of the last save of hearts.
  float interval = 0;
  /// The last heart collected is saved.
  bool saved = true;
  /// Game time of the last heart tune.
  float music_gap = 0;
};

/// The deferred save of collected songs. Whoever adds bird songs without saving sets `catchpop`, and the
/// hill's one AddPop saves them within 1001 frames, or when the scene ends.
struct AddPopState {
  /// Songs were collected and not yet saved.
  bool catchpop = false;
  /// The song count at the last deferred save.
  int pop = 0;
};

}  // namespace knoll
