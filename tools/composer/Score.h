#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace knoll::composer {

/// A score that cannot be read; the message names the line.
struct ScoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One sounded note. Times are in quarter notes from the start of the piece.
struct Note {
  double start = 0;
  double length = 0;
  int key = 60;
  int velocity = 70;
};

/// How a voice plays the chords of a part in which no line is written for it.
enum class Style { none, pad, arpeggio, bass };

/// An instrument of the piece and everything it plays.
struct Voice {
  std::string name;
  int program = 0;      ///< General MIDI program, 0-based
  int volume = 100;     ///< channel volume, 0..127
  double pan = 0;       ///< -1 left .. 1 right
  double reverb = 0.4;  ///< send to the room, 0..1
  int velocity = 70;    ///< the touch of notes that carry no dynamic mark
  Style style = Style::none;
  int octave = 4;            ///< where its chords are placed
  std::vector<int> pattern;  ///< the chord tones of an arpeggio, as degrees 1, 3, 5, 7, 8, 10 ...
  double step = 0.5;         ///< quarter notes between the tones of an arpeggio
  bool ring = false;         ///< arpeggio tones sound on until the chord changes
  std::vector<Note> notes;
};

/// A stretch of the piece at one tempo, or slowing or quickening evenly from one tempo to another.
struct TempoSpan {
  double start = 0;   ///< quarter notes
  double length = 0;  ///< quarter notes
  double from = 60;   ///< quarter notes a minute at its start
  double to = 60;     ///< and at its end
};

/// A piece as it is to be played: its voices with their notes laid out in time.
struct Score {
  std::vector<Voice> voices;
  std::vector<TempoSpan> tempo;
  double length = 0;  ///< quarter notes
  double room = 0.5;  ///< size of the reverberant room, 0..1
  double tail = 4;    ///< seconds left to ring after the last bar

  /// The time in seconds at which quarter note `beat` falls.
  double Seconds(double beat) const;
};

/// Reads a score. Every bar must fill the meter exactly and every line of a part must be as long as
/// its chords, so a slip in the writing is caught here instead of being heard.
Score ParseScore(std::string_view text);

}  // namespace knoll::composer
