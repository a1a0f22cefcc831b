/*
 * Parses the short texts of a score: note names, chord symbols and lengths in beats. Notes and
 * chords share one reader for a letter with its sharps and flats; a note then adds an octave,
 * while a chord looks up the rest of its symbol in a fixed table. Text that is malformed or has
 * characters left over gives an empty optional, so callers must test the result.
 */
#include "Pitch.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

namespace knoll::composer {
namespace {

/// The pitch class of a letter, or -1 for a letter that names no note.
int LetterClass(char letter) {
  switch (letter) {
    case 'c':
      return 0;
    case 'd':
      return 2;
    case 'e':
      return 4;
    case 'f':
      return 5;
    case 'g':
      return 7;
    case 'a':
      return 9;
    case 'b':
      return 11;
    default:
      return -1;
  }
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Reads a letter and its sharps and flats from the front of `text`; returns the pitch class (which
/// may lie outside 0..11 before wrapping) and how many characters it took.
std::optional<std::pair<int, std::size_t>> ReadPitchClass(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int pitch = LetterClass(Lower(text[0]));
  if (pitch < 0) return std::nullopt;
  std::size_t used = 1;
  // The first letter is already taken, so any further 'b' is a flat: "bb3" is 11 - 1 = 10 in
  // octave 3.
  while (used < text.size() && (text[used] == '#' || text[used] == 'b')) {
    pitch += text[used] == '#' ? 1 : -1;
    ++used;
  }
  return std::pair{pitch, used};
}

// The remainder of a negative number is negative in C++, hence the added 12: Cb comes in as -1 and
// leaves as 11.
int Wrap(int pitchClass) {
  return ((pitchClass % 12) + 12) % 12;
}

struct Quality {
  std::string_view suffix;
  std::vector<int> intervals;
};

// Suffixes are matched whole, so their order is free and "m" cannot catch "m7". The empty suffix
// is the plain major chord.
const std::vector<Quality>& Qualities() {
  static const std::vector<Quality> table = {
      {"", {0, 4, 7}},           {"m", {0, 3, 7}},
      {"7", {0, 4, 7, 10}},      {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},     {"6", {0, 4, 7, 9}},
      {"m6", {0, 3, 7, 9}},      {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},       {"7sus4", {0, 5, 7, 10}},
      {"dim", {0, 3, 6}},        {"m7b5", {0, 3, 6, 10}},
      {"add9", {0, 4, 7, 14}},   {"madd9", {0, 3, 7, 14}},
      {"9", {0, 4, 7, 10, 14}},  {"maj9", {0, 4, 7, 11, 14}},
      {"m9", {0, 3, 7, 10, 14}}, {"aug", {0, 4, 8}},
  };
  return table;
}

}  // namespace

std::optional<int> ParseNote(std::string_view name) {
  auto pitch = ReadPitchClass(name);
  if (!pitch) return std::nullopt;
  std::string_view octaveText = name.substr(pitch->second);
  int octave = 0;
  auto [end, error] = std::from_chars(octaveText.data(), octaveText.data() + octaveText.size(), octave);
  if (error != std::errc() || end != octaveText.data() + octaveText.size() || octaveText.empty()) {
    return std::nullopt;
  }
  // The pitch is left unwrapped so that accidentals cross the octave: "cb4" is 60 - 1 = 59, and
  // "b#3" is 48 + 12 = 60. An octave of -1 is allowed, which makes "c-1" key 0.
  int key = 12 * (octave + 1) + pitch->first;
  if (key < 0 || key > 127) return std::nullopt;
  return key;
}

std::optional<Chord> ParseChord(std::string_view symbol) {
  std::string_view bassText;
  bool slashed = false;
  if (auto slash = symbol.find('/'); slash != std::string_view::npos) {
    bassText = symbol.substr(slash + 1);
    symbol = symbol.substr(0, slash);
    slashed = true;
  }
  auto root = ReadPitchClass(symbol);
  // A chord's root is written with a capital letter, which keeps "b" (flat) apart from "B".
  if (!root || symbol[0] < 'A' || symbol[0] > 'G') return std::nullopt;
  // For "Bbmaj7" the reader takes "Bb", which gives root 10, and leaves "maj7" to look up.
  std::string_view suffix = symbol.substr(root->second);
  Chord chord;
  chord.root = Wrap(root->first);
  chord.bass = chord.root;
  bool known = false;
  for (const Quality& quality : Qualities()) {
    if (quality.suffix == suffix) {
      chord.intervals = quality.intervals;
      known = true;
      break;
    }
  }
  if (!known) return std::nullopt;
  if (slashed) {
    auto bass = ReadPitchClass(bassText);
    // The bass must be a bare note with nothing after it: "E/G#" gives bass 8, while "E/G#m" and
    // "E/" are refused.
    if (!bass || bass->second != bassText.size() || bassText[0] < 'A' || bassText[0] > 'G')
      return std::nullopt;
    chord.bass = Wrap(bass->first);
  }
  return chord;
}

std::optional<double> ParseBeats(std::string_view text) {
  auto readNumber = [](std::string_view part) -> std::optional<double> {
    double value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be a number. This also refuses a second slash, since "3/2/1" leaves
    // "2/1" as the bottom.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return value;
  };
  std::optional<double> beats;
  if (auto slash = text.find('/'); slash != std::string_view::npos) {
    auto top = readNumber(text.substr(0, slash));
    auto bottom = readNumber(text.substr(slash + 1));
    // A bottom of zero or less leaves the result empty, so nothing is divided by zero.
    if (top && bottom && *bottom > 0) beats = *top / *bottom;
  } else {
    beats = readNumber(text);
  }
  if (!beats || *beats <= 0) return std::nullopt;
  return beats;
}

}  // namespace knoll::composer
