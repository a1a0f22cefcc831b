#include "Arranger.h"

#include <algorithm>
#include <cstdlib>

namespace knoll::composer {
namespace {

constexpr double kEpsilon = 1e-6;
constexpr int kFirstToneAccent = 5;  // the first tone of a broken chord leans a little

/// The key of a chord tone named as a degree above the root: 1, 3, 5, 7, 9, and the same plus 7 for
/// each octave higher (8, 10, 12 ...). A degree that the chord lacks falls to the root an octave up.
int DegreeKey(int rootKey, const Chord& chord, int degree) {
  int above = degree - 1;
  int octaves = above / 7;
  int step = above % 7;
  std::size_t index = static_cast<std::size_t>(step / 2);
  int interval = index < chord.intervals.size() ? chord.intervals[index] : 12;
  return rootKey + interval + 12 * octaves;
}

/// The chord's tones placed in the voice's register, in the inversion that moves least from the
/// chord before.
std::vector<int> Voicing(const Chord& chord, int octave, const std::vector<int>& previous) {
  std::vector<int> classes;
  for (int interval : chord.intervals) {
    int pitchClass = (chord.root + interval) % 12;
    if (std::find(classes.begin(), classes.end(), pitchClass) == classes.end()) classes.push_back(pitchClass);
  }
  std::sort(classes.begin(), classes.end());
  int centre = 12 * (octave + 1);
  std::vector<int> best;
  double bestCost = 1e9;
  for (std::size_t rotation = 0; rotation < classes.size(); ++rotation) {
    std::vector<int> keys;
    int floor = centre - 6;
    for (std::size_t i = 0; i < classes.size(); ++i) {
      int pitchClass = classes[(rotation + i) % classes.size()];
      int key = floor + ((pitchClass - floor) % 12 + 12) % 12;
      keys.push_back(key);
      floor = key + 1;
    }
    double cost = std::abs(keys.front() - centre);
    if (previous.size() == keys.size()) {
      cost = 0;
      for (std::size_t i = 0; i < keys.size(); ++i) cost += std::abs(keys[i] - previous[i]);
    }
    if (cost < bestCost) {
      bestCost = cost;
      best = keys;
    }
  }
  return best;
}

}  // namespace

void Accompany(Voice& voice, const std::vector<ChordSpan>& spans, double offset,
               std::vector<int>& lastVoicing) {
  for (const ChordSpan& span : spans) {
    if (!span.chord) continue;
    const Chord& chord = *span.chord;
    double start = offset + span.start;
    int rootKey = 12 * (voice.octave + 1) + chord.root;
    switch (voice.style) {
      case Style::pad:
        lastVoicing = Voicing(chord, voice.octave, lastVoicing);
        for (int key : lastVoicing) voice.notes.push_back({start, span.length, key, voice.velocity});
        break;
      case Style::bass:
        voice.notes.push_back({start, span.length, 12 * (voice.octave + 1) + chord.bass, voice.velocity});
        break;
      case Style::arpeggio: {
        std::size_t i = 0;
        for (double at = 0; at < span.length - kEpsilon; at += voice.step, ++i) {
          int key = DegreeKey(rootKey, chord, voice.pattern[i % voice.pattern.size()]);
          double length = voice.ring ? span.length - at : std::min(voice.step, span.length - at);
          int accent = i == 0 ? kFirstToneAccent : 0;
          voice.notes.push_back({start + at, length, key, std::min(127, voice.velocity + accent)});
        }
        break;
      }
      case Style::none:
        break;
    }
  }
}

}  // namespace knoll::composer
