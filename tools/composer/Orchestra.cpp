/*
 * Renders a score to a stereo clip with FluidSynth, offline and in one pass. Each voice gets its
 * own MIDI channel, and its notes become on and off events with small repeatable shifts in time
 * and touch. The events are sorted by frame, and the synthesiser is then run in stretches that
 * stop at each event. Instruments and controllers must be set before rendering starts, and the
 * ring at the end is faded to zero.
 */
#include "Orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace knoll::composer {
namespace {

constexpr int kDrumChannel = 9;
constexpr int kReverbSend = 91;
constexpr int kVolume = 7;
constexpr int kPan = 10;
constexpr int kBlock = 512;
// This must stay larger than kLooseness: a note at zero seconds played 6 ms early still lands at 4
// ms, while a negative time would wrap when cast to an unsigned frame.
constexpr double kLeadIn = 0.01;  // seconds before the first note, a little more than a player comes early
constexpr double kFadeOut = 0.5;  // seconds over which the last of the ring is drawn to silence
constexpr double kLooseness = 0.006;  // seconds a player may come early or late to a note
constexpr int kTouchSpread = 4;       // and how far the touch of a note may stray

struct Event {
  std::size_t frame;
  bool on;
  int channel;
  int key;
  int velocity;
};

struct SynthDeleter {
  void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};
struct SettingsDeleter {
  void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};

// Skips the channel that MIDI keeps for drums: voice 8 stays on 8, voice 9 moves to 10 and voice
// 14 to 15. Sixteen channels less that one leave room for fifteen voices, the limit Perform
// checks.
int Channel(std::size_t voiceIndex) {
  int channel = static_cast<int>(voiceIndex);
  return channel >= kDrumChannel ? channel + 1 : channel;
}

/// A player's small unevenness, the same at every bake: a number in -1..1 for each note.
double Unevenness(std::size_t voice, std::size_t note, unsigned salt) {
  // The inputs are mixed by an FNV-style hash rather than drawn from a generator, so a note's
  // value does not depend on the order of calls.
  std::uint32_t h = 2166136261u;
  for (std::size_t value : {voice, note, static_cast<std::size_t>(salt)})
    h = (h ^ static_cast<std::uint32_t>(value)) * 16777619u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The remainder runs from 0 to 2000, so 0 gives -1, 1000 gives 0 and 2000 gives 1.
  return static_cast<double>(h % 2001) / 1000.0 - 1.0;
}

// Maps 0..1 to a MIDI controller value. A centred pan reaches it as 0.5, and 63.5 rounds to 64.
int Controller(double zeroToOne) {
  return std::clamp(static_cast<int>(std::lround(zeroToOne * 127)), 0, 127);
}

}  // namespace

Audio Perform(const Score& score, const std::string& soundFont) {
  if (score.voices.size() > 15) throw OrchestraError("a piece has at most fifteen voices");
  // A null function at every level keeps the library from printing its own messages; failures that
  // matter are thrown below.
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
  std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
  fluid_settings_setint(settings.get(), "synth.polyphony", 256);
  fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
  // Only the samples of the chosen instruments are decoded, which keeps a bake quick.
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  // The synthesiser uses the settings for as long as it lives. Being declared after them, it is
  // destroyed before them.
  std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
  if (!synth) throw OrchestraError("the synthesiser could not be made");
  int font = fluid_synth_sfload(synth.get(), soundFont.c_str(), 1);
  if (font == FLUID_FAILED) throw OrchestraError("the sound font " + soundFont + " could not be read");

  fluid_synth_reverb_on(synth.get(), -1, 1);
  fluid_synth_set_reverb_group_roomsize(synth.get(), -1, 0.2 + 0.7 * score.room);
  fluid_synth_set_reverb_group_damp(synth.get(), -1, 0.4);
  fluid_synth_set_reverb_group_width(synth.get(), -1, 0.9);
  fluid_synth_set_reverb_group_level(synth.get(), -1, 0.9);
  fluid_synth_chorus_on(synth.get(), -1, 0);

  std::vector<Event> events;
  auto frameOf = [&](double beat, double nudge = 0) {
    return static_cast<std::size_t>(std::lround((kLeadIn + nudge + score.Seconds(beat)) * kSampleRate));
  };
  for (std::size_t v = 0; v < score.voices.size(); ++v) {
    const Voice& voice = score.voices[v];
    int channel = Channel(v);
    if (fluid_synth_program_select(synth.get(), channel, font, 0, voice.program) != FLUID_OK) {
      throw OrchestraError("the sound font has no instrument " + std::to_string(voice.program));
    }
    fluid_synth_cc(synth.get(), channel, kVolume, voice.volume);
    fluid_synth_cc(synth.get(), channel, kPan, Controller((voice.pan + 1) / 2));
    fluid_synth_cc(synth.get(), channel, kReverbSend, Controller(voice.reverb));
    for (std::size_t n = 0; n < voice.notes.size(); ++n) {
      const Note& note = voice.notes[n];
      // One nudge serves both the start and the end, so the note moves as a whole and keeps its
      // length. The different salts, 1 and 2, keep timing and touch from straying together.
      double nudge = kLooseness * Unevenness(v, n, 1);
      int touch = note.velocity + static_cast<int>(std::lround(kTouchSpread * Unevenness(v, n, 2)));
      // The touch stops at 1 because MIDI takes a note-on with velocity 0 as a release.
      events.push_back({frameOf(note.start, nudge), true, channel, note.key, std::clamp(touch, 1, 127)});
      events.push_back({frameOf(note.start + note.length, nudge), false, channel, note.key, 0});
    }
  }
  // A note that ends where the next one of the same key begins is released first.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    // Were the new note started first, the release of the old one would fall on the same key and
    // cut it off.
    return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
  });

  std::size_t total = frameOf(score.length) + static_cast<std::size_t>(score.tail * kSampleRate);
  Audio audio;
  audio.channels = 2;
  audio.samples.assign(total * 2, 0.0f);
  std::vector<float> left(kBlock), right(kBlock);
  std::size_t next = 0;
  for (std::size_t frame = 0; frame < total;) {
    while (next < events.size() && events[next].frame <= frame) {
      const Event& event = events[next++];
      if (event.on) {
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
      } else {
        fluid_synth_noteoff(synth.get(), event.channel, event.key);
      }
    }
    // Rendering stops at the next event, so notes start on their exact frame and not on a block's
    // edge. At frame 1000 with an event at 1300, 300 frames are made; with none before 2000, a
    // full block of 512.
    std::size_t until = next < events.size() ? std::min(events[next].frame, total) : total;
    std::size_t count = std::min<std::size_t>(kBlock, until - frame);
    if (count == 0) continue;
    fluid_synth_write_float(synth.get(), static_cast<int>(count), left.data(), 0, 1, right.data(), 0, 1);
    for (std::size_t i = 0; i < count; ++i) {
      audio.At(frame + i, 0) = left[i];
      audio.At(frame + i, 1) = right[i];
    }
    frame += count;
  }

  // The fade counts back from the end, so the very last frame has gain 0. A clip shorter than the
  // fade is faded over its whole length.
  std::size_t fade = std::min(total, static_cast<std::size_t>(kFadeOut * kSampleRate));
  for (std::size_t i = 0; i < fade; ++i) {
    float gain = static_cast<float>(i) / static_cast<float>(fade);
    for (int c = 0; c < 2; ++c) audio.At(total - 1 - i, c) *= gain;
  }
  return audio;
}

}  // namespace knoll::composer
