#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace knoll::composer {

/// A chord as written over a bar: its root, the intervals of its tones above the root, and the note
/// in the bass when that is not the root.
struct Chord {
  int root = 0;                ///< pitch class, 0 = C
  std::vector<int> intervals;  ///< semitones above the root, ascending, the root first
  int bass = 0;                ///< pitch class of the lowest note
};

/// The key number of a note name such as "c4", "f#5" or "bb3"; middle C, "c4", is 60.
std::optional<int> ParseNote(std::string_view name);

/// A chord symbol such as "D", "F#m7", "Bbmaj7", "Gsus4" or "E/G#".
std::optional<Chord> ParseChord(std::string_view symbol);

/// A length in quarter notes, written as a whole number, a decimal or a fraction: "2", "1.5", "3/2".
std::optional<double> ParseBeats(std::string_view text);

}  // namespace knoll::composer
