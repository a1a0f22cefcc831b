/*
 * Turns the text of a score into voices with timed notes and a run of tempo spans, and converts
 * positions in quarter notes to seconds. ParseScore goes through the text line by line; music
 * inside a part passes through Bars and then ReadChords or LineReader, with times counted from the
 * start of that part. Once the whole text is read, the parts are checked for length and laid end
 * to end in the order of the form, each shifted by the length so far. Errors found in a line go
 * through Fail and carry its number, while those found afterwards do not.
 */
#include "Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

#include "Arranger.h"
#include "Pitch.h"

namespace knoll::composer {
namespace {

// Lengths are added up in floating point, so sums that should be equal can differ in their last
// digits; comparisons allow this much.
constexpr double kEpsilon = 1e-6;
constexpr int kBarAccent = 5;  // the first note of a bar leans a little

// A part as written, before the form gives it a place: its chords and notes count from the part's
// own beginning. The two maps are keyed by voice name, and a line's length is kept apart from its
// notes because the line may end in rests.
struct Part {
  std::string name;
  double tempoFrom = 0;
  double tempoTo = 0;
  std::vector<ChordSpan> chords;
  bool hasChords = false;
  std::map<std::string, std::vector<Note>> lines;
  std::map<std::string, double> lineLengths;
};

/// A comment runs from a '#' that opens a word to the end of the line; a '#' inside a word is a sharp.
std::string WithoutComment(const std::string& line) {
  // In "f#4 # theme" the first '#' follows a letter and stays, while the second follows a space
  // and cuts the line. The cast matters because isspace is undefined for a negative char.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
      return line.substr(0, i);
  }
  return line;
}

std::vector<std::string> Words(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Being noreturn, it lets a function such as ReadStyle end on a call to it without returning a
// value.
[[noreturn]] void Fail(int lineNumber, const std::string& message) {
  throw ScoreError("line " + std::to_string(lineNumber) + ": " + message);
}

double Number(int lineNumber, const std::string& text) {
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, so the text is a number only if `end` has
  // reached its terminating zero: "12x" stops at the 'x' and is refused.
  if (text.empty() || *end != '\0') Fail(lineNumber, "'" + text + "' is not a number");
  return value;
}

// Gives -1 for a word that is no dynamic mark, which tells ReadBar to go on and read it as notes
// or a rest.
int Velocity(std::string_view mark) {
  static const std::map<std::string_view, int> marks = {{"pp", 38}, {"p", 50}, {"mp", 64},
                                                        {"mf", 78}, {"f", 92}, {"ff", 105}};
  auto found = marks.find(mark);
  return found == marks.end() ? -1 : found->second;
}

/// The bars of a line: the words between bar lines.
std::vector<std::vector<std::string>> Bars(int lineNumber, const std::vector<std::string>& words,
                                           std::size_t first) {
  std::vector<std::vector<std::string>> bars;
  std::vector<std::string> bar;
  bool opened = false;
  for (std::size_t i = first; i < words.size(); ++i) {
    if (words[i] == "|") {
      // The first '|' only opens the line and each later one closes a bar, so "| c4 d4 | e4 |"
      // gives two bars. Two bar lines in a row give an empty bar, which ReadBar and ReadChords
      // both refuse.
      if (opened) bars.push_back(bar);
      bar.clear();
      opened = true;
    } else {
      if (!opened) Fail(lineNumber, "a line of music starts with a bar line '|'");
      bar.push_back(words[i]);
    }
  }
  if (!bar.empty()) Fail(lineNumber, "the last bar is not closed with '|'");
  return bars;
}

/// Splits "word:length" into its two halves; the length is empty when none is written.
std::pair<std::string, std::string> SplitLength(const std::string& word) {
  auto colon = word.find(':');
  if (colon == std::string::npos) return {word, ""};
  return {word.substr(0, colon), word.substr(colon + 1)};
}

// Reads one written line of a voice, bar after bar. `length` starts where the voice's earlier
// lines in the part ended, so its music can be spread over several lines of text, while `last` and
// `velocity` begin afresh on each. Within the line, lengths and dynamic marks carry over from bar
// to bar.
struct LineReader {
  int lineNumber;
  double barLength;
  double length = 0;  // quarter notes read so far
  double last = 1;    // a note without a length keeps the length of the one before
  int velocity;
  std::vector<Note> notes;
  // Holds an index and not a pointer, since `notes` may move its storage as it grows.
  std::map<int, std::size_t> tied;  // key -> the note that a tie holds on

  void ReadBar(const std::vector<std::string>& bar) {
    double barStart = length;
    for (const std::string& word : bar) {
      // A mark takes no time; it changes the velocity of the notes that follow until the next
      // mark.
      if (int mark = Velocity(word); mark >= 0) {
        velocity = mark;
        continue;
      }
      auto [pitches, lengthText] = SplitLength(word);
      // The tie may stand after the pitch or after the length, so "c4~:2" and "c4:2~" mean the
      // same. It has to be stripped before ParseNote and ParseBeats see the text.
      bool tie = !pitches.empty() && pitches.back() == '~';
      if (!lengthText.empty() && lengthText.back() == '~') {
        tie = true;
        lengthText.pop_back();
      }
      if (!pitches.empty() && pitches.back() == '~') pitches.pop_back();
      if (!lengthText.empty()) {
        auto beats = ParseBeats(lengthText);
        if (!beats) Fail(lineNumber, "'" + lengthText + "' is not a length");
        last = *beats;
      }
      // A rest ends any tie but still moves time on by `last`.
      if (pitches == "r") {
        tied.clear();
      } else {
        AddPitches(pitches, tie, length - barStart < kEpsilon);
      }
      length += last;
    }
    if (std::abs(length - barStart - barLength) > kEpsilon) {
      std::ostringstream message;
      message << "a bar holds " << (length - barStart) << " quarter notes where the meter asks for "
              << barLength;
      Fail(lineNumber, message.str());
    }
  }

  // Starts or prolongs one note for each key of a word such as "c4+e4"; all of them share its
  // length and its tie.
  void AddPitches(const std::string& pitches, bool tie, bool onDownbeat) {
    std::map<int, std::size_t> stillTied;
    std::size_t begin = 0;
    // The `<=` gives a trailing '+' one more turn, so the empty piece after it goes to ParseNote
    // and is not silently dropped. After the last piece `begin` is one past the size, which ends
    // the loop.
    while (begin <= pitches.size()) {
      std::size_t end = pitches.find('+', begin);
      if (end == std::string::npos) end = pitches.size();
      auto key = ParseNote(pitches.substr(begin, end - begin));
      if (!key) Fail(lineNumber, "'" + pitches.substr(begin, end - begin) + "' is not a note");
      std::size_t index;
      if (auto held = tied.find(*key); held != tied.end()) {
        // A held key grows the note already written and keeps its start and velocity: "c4:1~ c4:2"
        // becomes one note of length 3.
        index = held->second;
        notes[index].length += last;
      } else {
        index = notes.size();
        notes.push_back({length, last, *key, std::min(127, velocity + (onDownbeat ? kBarAccent : 0))});
      }
      if (tie) stillTied[*key] = index;
      begin = end + 1;
    }
    // Replacing the whole map drops every key this word did not tie, so a tie reaches no further
    // than the next word of notes.
    tied = std::move(stillTied);
  }
};

// Lays out the chords of one written line with starts counted from its first bar; ParseScore then
// moves them behind the chords the part already has.
std::vector<ChordSpan> ReadChords(int lineNumber, const std::vector<std::vector<std::string>>& bars,
                                  double barLength) {
  std::vector<ChordSpan> spans;
  double barStart = 0;
  for (const auto& bar : bars) {
    if (bar.empty()) Fail(lineNumber, "a bar of chords is empty");
    std::vector<std::pair<std::string, std::string>> symbols;
    for (const std::string& word : bar) symbols.push_back(SplitLength(word));
    // The first chord decides for the whole bar whether lengths are written. Without them the bar
    // is shared evenly, so two chords in a bar of 3 quarter notes get 1.5 each.
    bool timed = !symbols.front().second.empty();
    double at = barStart;
    for (const auto& [symbol, lengthText] : symbols) {
      if (lengthText.empty() == timed) Fail(lineNumber, "give every chord of a bar a length, or none");
      double length = barLength / static_cast<double>(symbols.size());
      if (timed) {
        auto beats = ParseBeats(lengthText);
        if (!beats) Fail(lineNumber, "'" + lengthText + "' is not a length");
        length = *beats;
      }
      ChordSpan span{at, length, std::nullopt};
      // A "-" takes up its time like any chord but leaves the span without one.
      if (symbol != "-") {
        span.chord = ParseChord(symbol);
        if (!span.chord) Fail(lineNumber, "'" + symbol + "' is not a chord");
      }
      spans.push_back(span);
      at += length;
    }
    if (std::abs(at - barStart - barLength) > kEpsilon)
      Fail(lineNumber, "the chords of a bar do not fill it");
    barStart += barLength;
  }
  return spans;
}

Style ReadStyle(int lineNumber, const std::string& word) {
  if (word == "pad") return Style::pad;
  if (word == "arpeggio") return Style::arpeggio;
  if (word == "bass") return Style::bass;
  Fail(lineNumber, "'" + word + "' is no style; use pad, arpeggio or bass");
}

void ReadVoice(int lineNumber, const std::vector<std::string>& words, std::vector<Voice>& voices) {
  if (words.size() < 2) Fail(lineNumber, "a voice needs a name");
  for (const Voice& voice : voices) {
    if (voice.name == words[1]) Fail(lineNumber, "the voice '" + words[1] + "' is named twice");
  }
  // ParseScore tests for "chords" before it looks for a voice's name, so a voice called this could
  // never be given a line.
  if (words[1] == "chords") Fail(lineNumber, "'chords' is the name of the harmony, not of a voice");
  Voice voice;
  voice.name = words[1];
  for (std::size_t i = 2; i < words.size(); ++i) {
    const std::string& key = words[i];
    // Steps `i` on to the value, so the loop goes on with the word after it; an error message that
    // names the value can therefore use words[i].
    auto value = [&]() -> const std::string& {
      if (i + 1 >= words.size()) Fail(lineNumber, "'" + key + "' needs a value");
      return words[++i];
    };
    if (key == "program") {
      voice.program = static_cast<int>(Number(lineNumber, value()));
    } else if (key == "volume") {
      voice.volume = static_cast<int>(Number(lineNumber, value()));
    } else if (key == "pan") {
      voice.pan = Number(lineNumber, value());
    } else if (key == "reverb") {
      voice.reverb = Number(lineNumber, value());
    } else if (key == "velocity") {
      voice.velocity = static_cast<int>(Number(lineNumber, value()));
    } else if (key == "octave") {
      voice.octave = static_cast<int>(Number(lineNumber, value()));
    } else if (key == "step") {
      auto beats = ParseBeats(value());
      if (!beats) Fail(lineNumber, "'" + words[i] + "' is not a length");
      voice.step = *beats;
    } else if (key == "ring") {
      voice.ring = true;
    } else if (key == "style") {
      voice.style = ReadStyle(lineNumber, value());
    } else if (key == "pattern") {
      // Takes words for as long as they begin with a digit, so the pattern ends at the next
      // setting's name.
      while (i + 1 < words.size() && std::isdigit(static_cast<unsigned char>(words[i + 1][0]))) {
        int degree = static_cast<int>(Number(lineNumber, words[++i]));
        // Degrees repeat every 7, and chord tones sit an even number of steps above the root: 10
        // gives 9 % 7 = 2 and passes, 9 gives 8 % 7 = 1 and fails.
        if (degree < 1 || (degree - 1) % 7 % 2 != 0)
          Fail(lineNumber, "a pattern names chord tones 1, 3, 5, 7, 8 ...");
        voice.pattern.push_back(degree);
      }
    } else {
      Fail(lineNumber, "a voice has no setting '" + key + "'");
    }
  }
  // Checked after the loop because settings come in any order: "style arpeggio" may stand before
  // its pattern.
  if (voice.program < 0 || voice.program > 127) Fail(lineNumber, "a program lies in 0..127");
  if (voice.volume < 0 || voice.volume > 127) Fail(lineNumber, "a volume lies in 0..127");
  if (voice.pan < -1 || voice.pan > 1) Fail(lineNumber, "a pan lies in -1..1");
  if (voice.style == Style::arpeggio && voice.pattern.empty())
    Fail(lineNumber, "an arpeggio needs a pattern");
  voices.push_back(voice);
}

}  // namespace

double Score::Seconds(double beat) const {
  double seconds = 0;
  for (const TempoSpan& span : tempo) {
    double within = std::clamp(beat - span.start, 0.0, span.length);
    // Spans lie end to end in order of time, so the first one that starts at or after `beat` ends
    // the search.
    if (within <= 0) break;
    // A steady tempo has a slope of 0, by which the formula below would divide.
    if (std::abs(span.to - span.from) < kEpsilon) {
      seconds += 60 * within / span.from;
    } else {
      // The tempo moves evenly with the beat, so the time is the integral of 60 / tempo.
      double slope = (span.to - span.from) / span.length;
      // Over 4 quarter notes from 60 to 120 the slope is 15, so the span takes 60 / 15 * ln 2,
      // about 2.77 seconds; it would be 4 at a steady 60 and 2 at 120.
      seconds += 60 / slope * std::log((span.from + slope * within) / span.from);
    }
  }
  // After the last span time runs on at its closing tempo.
  if (!tempo.empty()) {
    const TempoSpan& last = tempo.back();
    double beyond = beat - (last.start + last.length);
    if (beyond > 0) seconds += 60 * beyond / last.to;
  }
  return seconds;
}

Score ParseScore(std::string_view text) {
  Score score;
  double tempo = 0;
  double barLength = 0;
  std::vector<Part> parts;
  std::vector<std::string> form;
  Part* part = nullptr;

  std::istringstream in{std::string(text)};
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    line = WithoutComment(line);
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    const std::string& head = words[0];
    if (head == "tempo" && words.size() == 2) {
      tempo = Number(lineNumber, words[1]);
      if (tempo <= 0) Fail(lineNumber, "the tempo must be above 0");
    } else if (head == "meter" && words.size() == 2) {
      auto beats = ParseBeats(words[1]);
      if (!beats) Fail(lineNumber, "a meter is written like 3/4");
      // The meter is a fraction of a whole note, so 4 turns it into quarter notes: 0.75 becomes a
      // bar of 3.
      barLength = *beats * 4;
    } else if (head == "room" && words.size() == 2) {
      score.room = std::clamp(Number(lineNumber, words[1]), 0.0, 1.0);
    } else if (head == "tail" && words.size() == 2) {
      score.tail = std::max(0.0, Number(lineNumber, words[1]));
    } else if (head == "voice") {
      if (!parts.empty()) Fail(lineNumber, "voices are named before the first part");
      ReadVoice(lineNumber, words, score.voices);
    } else if (head == "part") {
      if (words.size() < 2) Fail(lineNumber, "a part needs a name");
      if (tempo <= 0 || barLength <= 0)
        Fail(lineNumber, "give the tempo and the meter before the first part");
      for (const Part& other : parts) {
        if (other.name == words[1]) Fail(lineNumber, "the part '" + words[1] + "' is written twice");
      }
      Part next;
      next.name = words[1];
      // The tempo is copied here, so a later "tempo" line affects only the parts begun after it.
      next.tempoFrom = next.tempoTo = tempo;
      if (words.size() >= 4 && words[2] == "tempo") {
        next.tempoFrom = next.tempoTo = Number(lineNumber, words[3]);
        if (words.size() == 6 && words[4] == "to")
          next.tempoTo = Number(lineNumber, words[5]);
        else if (words.size() != 4)
          Fail(lineNumber, "a part is written 'part NAME [tempo T [to T]]'");
      } else if (words.size() != 2) {
        Fail(lineNumber, "a part is written 'part NAME [tempo T [to T]]'");
      }
      if (next.tempoFrom <= 0 || next.tempoTo <= 0) Fail(lineNumber, "the tempo must be above 0");
      parts.push_back(next);
      // push_back may move the parts, so the pointer is taken anew each time one is added.
      part = &parts.back();
    } else if (head == "form") {
      // Names are looked up only after all the text is read, so the form may stand before the
      // parts it names; a second form line replaces the first.
      form.assign(words.begin() + 1, words.end());
    } else if (part == nullptr) {
      Fail(lineNumber, "'" + head + "' is not a setting, and music belongs in a part");
    } else if (head == "chords") {
      auto spans = ReadChords(lineNumber, Bars(lineNumber, words, 1), barLength);
      double start = part->chords.empty() ? 0 : part->chords.back().start + part->chords.back().length;
      for (ChordSpan& span : spans) {
        span.start += start;
        part->chords.push_back(span);
      }
      part->hasChords = true;
    } else {
      auto voice = std::find_if(score.voices.begin(), score.voices.end(),
                                [&](const Voice& v) { return v.name == head; });
      if (voice == score.voices.end()) Fail(lineNumber, "no voice is named '" + head + "'");
      LineReader reader{lineNumber, barLength, part->lineLengths[head], 1, voice->velocity, {}, {}};
      for (const auto& bar : Bars(lineNumber, words, 1)) reader.ReadBar(bar);
      // This makes an entry even when the line holds nothing but rests, and that entry keeps the
      // voice silent in the part where it would otherwise accompany the chords.
      auto& notes = part->lines[head];
      notes.insert(notes.end(), reader.notes.begin(), reader.notes.end());
      part->lineLengths[head] = reader.length;
    }
  }

  if (parts.empty()) throw ScoreError("a score needs at least one part");
  for (const Part& each : parts) {
    // The chords set the length of a part; without them the first line does, and every other line
    // has to match.
    double length = each.hasChords ? each.chords.back().start + each.chords.back().length : 0;
    for (const auto& [name, lineLength] : each.lineLengths) {
      if (length == 0) length = lineLength;
      if (std::abs(lineLength - length) > kEpsilon) {
        throw ScoreError("part " + each.name + ": the line of " + name + " is not as long as the part");
      }
    }
    if (length == 0) throw ScoreError("part " + each.name + " holds no music");
  }
  if (form.empty()) {
    for (const Part& each : parts) form.push_back(each.name);
  }

  // One entry per voice, kept outside the loop so that the same one goes to Accompany for each
  // part of the form.
  std::vector<std::vector<int>> voicings(score.voices.size());
  for (const std::string& name : form) {
    auto found = std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.name == name; });
    if (found == parts.end()) throw ScoreError("the form names a part '" + name + "' that is not written");
    double length = found->hasChords ? found->chords.back().start + found->chords.back().length
                                     : found->lineLengths.begin()->second;
    for (std::size_t v = 0; v < score.voices.size(); ++v) {
      Voice& voice = score.voices[v];
      if (auto line = found->lines.find(voice.name); line != found->lines.end()) {
        // Copied on purpose: a part may come several times in the form, and each time its notes
        // are shifted from their written starts.
        for (Note note : line->second) {
          note.start += score.length;
          voice.notes.push_back(note);
        }
      } else if (voice.style != Style::none) {
        Accompany(voice, found->chords, score.length, voicings[v]);
      }
    }
    // Pushed before the length grows, so the span starts where the previous one ended, as Seconds
    // relies on.
    score.tempo.push_back({score.length, length, found->tempoFrom, found->tempoTo});
    score.length += length;
  }
  return score;
}

}  // namespace knoll::composer
