/*
 * Renders a recipe to audio by painting its layers sample by sample and mixing them. Synthesise
 * keeps two canvases: sustained layers go to one as beds, while single or repeated sounds are
 * scheduled and added to the other. For each sound it calls EventLength, which draws and stores
 * the hold, decay and syllables, and then Paint, which uses those stored values; the order
 * matters. Chance comes from seeded dice, so moving or adding a draw changes the sounds that
 * existing recipes make. At the end the beds are closed into a loop if needed, the sounds are
 * added, and a clip with a fixed length is cut and faded.
 */
#include "Synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Biquad.h"
#include "Generators.h"
#include "Loop.h"

namespace knoll::composer {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kDecayToSilence = 6.9;  // time constants to fall by 60 dB
constexpr double kLoopFade = 2.0;        // seconds over which a bed's end is folded into its start
constexpr double kEndFade = 0.01;        // seconds of fade that end a clip cut to its length
constexpr int kFilterUpdate = 32;        // samples between updates of a moving filter

/// Where a layer's sounds land: a buffer that wraps round when the clip loops and grows otherwise.
class Canvas {
 public:
  Canvas(int channels, std::size_t frames, bool wrap) : wrap_(wrap) {
    audio_.channels = channels;
    audio_.samples.assign(frames * static_cast<std::size_t>(channels), 0.0f);
  }
  void Add(std::size_t frame, double left, double right) {
    if (wrap_) {
      // A sound that runs past the end of a loop carries on at its start: in a loop of 1000
      // frames, frame 1030 lands on 30.
      frame %= audio_.Frames();
    } else if (frame >= audio_.Frames()) {
      audio_.samples.resize((frame + 1) * static_cast<std::size_t>(audio_.channels), 0.0f);
    }
    if (audio_.channels == 1) {
      // In mono PanGains gives 0.5 to each side, so the sum is the full value.
      audio_.At(frame, 0) += static_cast<float>(left + right);
    } else {
      audio_.At(frame, 0) += static_cast<float>(left);
      audio_.At(frame, 1) += static_cast<float>(right);
    }
  }
  Audio& Sound() { return audio_; }

 private:
  Audio audio_;
  bool wrap_;
};

/// Everything drawn for one sound of a layer.
struct Strike {
  double start;   // seconds
  double length;  // seconds until it has died away
  double gain;    // linear
  double left, right;
};

// Rises in a straight line, stays at 1 for the hold and then falls exponentially. With an attack
// of 0.005, no hold and a decay of 0.1, the level at 0.105 seconds is 1/e, about 0.37.
double Envelope(double t, double attack, double hold, double decay) {
  if (t < attack) return t / attack;
  t -= attack;
  if (t < hold) return 1;
  return std::exp(-(t - hold) / decay);
}

std::pair<double, double> PanGains(double pan, int channels) {
  if (channels == 1) return {0.5, 0.5};
  // Maps -1..1 to a quarter circle, so the squares of the two gains add up to 1 and a sound keeps
  // its power as it moves. In the middle both are about 0.707.
  double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
  return {std::cos(angle), std::sin(angle)};
}

double Wave(const std::string& wave, double phase) {
  // The place within the cycle, from 0 up to 1, however far the phase has run. Any wave name not
  // tested below gives a sine.
  double cycle = phase / kTwoPi - std::floor(phase / kTwoPi);
  if (wave == "triangle") return 4 * std::abs(cycle - 0.5) - 1;
  if (wave == "square") return cycle < 0.5 ? 0.7 : -0.7;
  if (wave == "saw") return 2 * cycle - 1;
  return std::sin(phase);
}

// Paints the sounds of one layer. It keeps a reference to the layer, which must outlive it, and
// its own dice, apart from those that Synthesise uses for timing, level and pan.
class LayerPainter {
 public:
  LayerPainter(const Layer& layer, unsigned seed)
      : layer_(layer),
        dice_(seed),
        attack_(std::max(0.0005, layer.Get("attack", 0.005).low)),
        swellDepth_(layer.Get("swell", 0).low),
        swellRate_(layer.Get("swellrate", 0.1).low),
        swell_(swellDepth_, swellRate_, NextSeed()) {}

  // Both flags have to be set before Paint is called for a bed.
  bool sustained = false;
  bool bedLoops = false;

  void Paint(Canvas& canvas, const Strike& strike) {
    std::size_t first = static_cast<std::size_t>(std::lround(strike.start * kSampleRate));
    std::size_t frames = static_cast<std::size_t>(strike.length * kSampleRate);
    // Each separate sound gets a new swell, while a bed keeps the one made in the constructor.
    if (!sustained) swell_ = Swell(swellDepth_, swellRate_, NextSeed());
    switch (layer_.kind) {
      case LayerKind::noise:
        PaintNoise(canvas, strike, first, frames);
        break;
      case LayerKind::tone:
        PaintTone(canvas, strike, first, frames);
        break;
      case LayerKind::bell:
        PaintBell(canvas, strike, first, frames);
        break;
      case LayerKind::chirp:
        PaintChirp(canvas, strike, first);
        break;
    }
  }

  /// The gain of a bed at a time: its swell and its fades at the ends of a clip that does not loop.
  double BedGain(double seconds, double length, bool loop) {
    double gain = swell_.Gain(seconds);
    if (!loop) {
      // Without a loop the bed rises from 0 and returns to 0. With a fade of 2 in a clip of 10
      // seconds, the gain is 0.5 at 1 second and 0.25 at 9.5, times the swell. A looping bed skips
      // this, as its end is folded into its start.
      double fade = std::max(kEndFade, layer_.Get("fade", kEndFade).low);
      gain *= std::clamp(std::min(seconds, length - seconds) / fade, 0.0, 1.0);
    }
    return gain;
  }

  // Draws what the next sound needs and returns how long it lasts. The values stay in members so
  // that Paint shapes the sound by the very numbers its length was worked out from.
  double EventLength() {
    double hold = dice_.In(layer_.Get("hold", 0));
    holdDrawn_ = hold;
    // The floor keeps the decay above 0, since Envelope and the bell divide by it.
    decayDrawn_ = std::max(0.001, dice_.Ratio(layer_.Get("decay", 0.1)));
    if (layer_.kind == LayerKind::chirp) {
      syllablesDrawn_ = static_cast<int>(std::lround(dice_.In(layer_.Get("syllables", 1))));
      syllableDrawn_ = dice_.Ratio(layer_.Get("syllable", 0.08));
      gapDrawn_ = dice_.Ratio(layer_.Get("gap", 0.05));
      // Three syllables of 0.08 with gaps of 0.05 make 0.39 seconds.
      return syllablesDrawn_ * (syllableDrawn_ + gapDrawn_);
    }
    // With an attack of 0.005, no hold and a decay of 0.1 this is 0.695 seconds, by which time the
    // level has fallen to about a thousandth.
    return attack_ + hold + kDecayToSilence * decayDrawn_;
  }

 private:
  // 4e9 lies just below 2 to the 32nd, so a draw between 0 and 1 fits an unsigned of 32 bits.
  unsigned NextSeed() { return static_cast<unsigned>(dice_.Unit() * 4e9); }

  // The level at frame `i` of the present sound, used by noise and tone. Bells and chirps shape
  // their own level and take no swell.
  double Amplitude(std::size_t i, double length) {
    double t = static_cast<double>(i) / kSampleRate;
    if (sustained) return BedGain(t, length, bedLoops);
    return Envelope(t, attack_, holdDrawn_, decayDrawn_) * swell_.Gain(t);
  }

  void PaintNoise(Canvas& canvas, const Strike& strike, std::size_t first, std::size_t frames) {
    NoiseSource source(layer_.Word("color", "white"), NextSeed());
    Biquad low, high, band;
    bool hasLow = layer_.Has("lowpass"), hasHigh = layer_.Has("highpass"), hasBand = layer_.Has("band");
    if (hasLow) low.LowPass(dice_.Ratio(layer_.Get("lowpass", 0)), 0.707);
    if (hasHigh) high.HighPass(dice_.Ratio(layer_.Get("highpass", 0)), 0.707);
    double q = dice_.In(layer_.Get("q", 1));
    double bandFrom = hasBand ? dice_.Ratio(layer_.Get("band", 1000)) : 0;
    double bandTo = layer_.Has("sweep") ? dice_.Ratio(layer_.Get("sweep", 1000)) : bandFrom;
    // A filter with a narrow band passes little, so its gain is raised to keep the level comparable.
    double bandGain = hasBand ? std::sqrt(q) * 2 : 1;
    for (std::size_t i = 0; i < frames; ++i) {
      if (hasBand && i % kFilterUpdate == 0) {
        double progress = frames > 1 ? static_cast<double>(i) / static_cast<double>(frames - 1) : 0;
        // The centre moves by equal ratios in equal times, as the ear hears pitch: from 500 to
        // 2000 it passes 1000 halfway. Retuning only every few samples saves work.
        band.BandPass(bandFrom * std::pow(bandTo / bandFrom, progress), q);
      }
      double x = source.Next();
      if (hasHigh) x = high.Step(x);
      if (hasLow) x = low.Step(x);
      if (hasBand) x = band.Step(x) * bandGain;
      double value = x * strike.gain * Amplitude(i, strike.length);
      canvas.Add(first + i, value * strike.left, value * strike.right);
    }
  }

  void PaintTone(Canvas& canvas, const Strike& strike, std::size_t first, std::size_t frames) {
    double frequency = dice_.Ratio(layer_.Get("freq", 440));
    double glide = dice_.In(layer_.Get("glide", 1));
    double vibrato = dice_.In(layer_.Get("vibrato", 0));
    double vibratoRate = dice_.In(layer_.Get("vibratorate", 5));
    double tremolo = dice_.In(layer_.Get("tremolo", 0));
    double tremoloDepth = dice_.In(layer_.Get("tremolodepth", 1));
    int harmonics = static_cast<int>(layer_.Get("harmonics", 0).low);
    std::string wave = layer_.Word("wave", "sine");
    // A separate sound finishes its glide two decays after the hold, while it is still at about
    // 0.14 of its level; a bed glides over its whole length.
    double glideTime = sustained ? strike.length : attack_ + holdDrawn_ + 2 * decayDrawn_;
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      // `glide` is the ratio of the last pitch to the first, so 2 ends an octave up and 1 stays
      // level; the cap then holds the pitch reached.
      double bend = std::pow(glide, std::min(1.0, t / glideTime));
      // `vibrato` is in semitones to either side: 1 moves the frequency by a factor of about 1.06
      // up and down.
      double wobble = std::pow(2.0, vibrato / 12 * std::sin(kTwoPi * vibratoRate * t));
      // The phase is summed step by step because the frequency changes; working it out from the
      // current frequency times `t` would bend the pitch wrongly.
      phase += kTwoPi * frequency * bend * wobble / kSampleRate;
      double x = Wave(wave, phase);
      for (int k = 2; k <= harmonics + 1; ++k) {
        // Partials close to half the sample rate are left out, as above it they would fold back as
        // false tones. The others weigh 1/4, 1/9 and so on, and follow the glide because they
        // share the phase.
        if (frequency * k < 0.45 * kSampleRate) x += std::sin(phase * k) / (k * k);
      }
      // Starts at full level and dips to 1 minus the depth: a depth of 0.5 swings between 1 and
      // 0.5.
      if (tremolo > 0) x *= 1 - tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * tremolo * t));
      double value = x * strike.gain * Amplitude(i, strike.length);
      canvas.Add(first + i, value * strike.left, value * strike.right);
    }
  }

  void PaintBell(Canvas& canvas, const Strike& strike, std::size_t first, std::size_t frames) {
    // The partials of a small bell stand at these ratios and die the faster the higher they ring.
    static constexpr double kRatios[] = {0.5, 1.0, 1.19, 1.5, 2.0, 2.74, 3.76, 5.4};
    static constexpr double kWeights[] = {0.35, 1.0, 0.45, 0.3, 0.5, 0.3, 0.18, 0.1};
    double frequency = dice_.Ratio(layer_.Get("freq", 880));
    double bright = dice_.In(layer_.Get("bright", 1));
    for (std::size_t p = 0; p < std::size(kRatios); ++p) {
      double f = frequency * kRatios[p];
      if (f > 0.45 * kSampleRate) continue;
      // The lowest partial is untouched by `bright` and the higher ones more and more: at 0.5 the
      // fourth is halved and the seventh quartered.
      double weight = kWeights[p] * std::pow(bright, static_cast<double>(p) / 3);
      // The lowest partial keeps the drawn decay exactly and the others die sooner, so the length
      // from EventLength covers them all.
      double decay = decayDrawn_ / std::pow(kRatios[p] + 0.5, 0.7);
      double detune = 1 + 0.0015 * (dice_.Unit() - 0.5);
      for (std::size_t i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double rise = std::min(1.0, t / attack_);
        double value = std::sin(kTwoPi * f * detune * t) * weight * rise * std::exp(-t / decay) * strike.gain;
        canvas.Add(first + i, value * strike.left, value * strike.right);
      }
    }
  }

  void PaintChirp(Canvas& canvas, const Strike& strike, std::size_t first) {
    double base = dice_.Ratio(layer_.Get("freq", 3000));
    double trill = dice_.In(layer_.Get("trill", 0));
    double trillDepth = dice_.In(layer_.Get("trilldepth", 0.08));
    std::size_t at = first;
    for (int s = 0; s < syllablesDrawn_; ++s) {
      // Moves each syllable by up to an eighth of an octave either way, so that no two need sound
      // alike.
      double frequency = base * std::pow(2.0, 0.25 * (dice_.Unit() - 0.5));
      double sweep = dice_.In(layer_.Get("sweep", 0));
      double loud = 0.6 + 0.4 * dice_.Unit();
      auto frames = static_cast<std::size_t>(syllableDrawn_ * kSampleRate);
      double phase = 0;
      for (std::size_t i = 0; i < frames; ++i) {
        double progress = static_cast<double>(i) / static_cast<double>(frames);
        double t = static_cast<double>(i) / kSampleRate;
        // `sweep` is in octaves over the syllable: 1 ends an octave higher, -1 an octave lower.
        double f =
            frequency * std::pow(2.0, sweep * progress) * (1 + trillDepth * std::sin(kTwoPi * trill * t));
        phase += kTwoPi * f / kSampleRate;
        // Squared below, this half sine starts and ends each syllable at 0, so it does not click.
        double shape = std::sin(std::numbers::pi * progress);
        double x = (std::sin(phase) + 0.12 * std::sin(2 * phase)) * shape * shape * loud * strike.gain;
        canvas.Add(at + i, x * strike.left, x * strike.right);
      }
      at += frames + static_cast<std::size_t>(gapDrawn_ * kSampleRate);
    }
  }

  const Layer& layer_;
  Dice dice_;
  double attack_;
  double swellDepth_, swellRate_;
  // Has to be declared after `dice_` and the two swell values, because members are built in this
  // order and its seed is drawn from the dice.
  Swell swell_;  // a bed's wandering level, or the present sound's own
  double holdDrawn_ = 0, decayDrawn_ = 0.1, syllableDrawn_ = 0.08, gapDrawn_ = 0.05;
  int syllablesDrawn_ = 1;
};

}  // namespace

Audio Synthesise(const Recipe& recipe) {
  int channels = recipe.stereo ? 2 : 1;
  std::size_t loopFrames = static_cast<std::size_t>(recipe.length * kSampleRate);
  // The overlap is at most a quarter of the loop: a loop of 4 seconds gets 1 second, and from 8
  // seconds on it is the full 2.
  std::size_t fadeFrames = std::min(loopFrames / 4, static_cast<std::size_t>(kLoopFade * kSampleRate));
  // Looping beds are painted longer by the overlap, which CloseLoop needs; separate sounds wrap
  // round instead.
  Canvas beds(channels, recipe.loop ? loopFrames + fadeFrames : loopFrames, false);
  Canvas sounds(channels, loopFrames, recipe.loop);

  for (std::size_t index = 0; index < recipe.layers.size(); ++index) {
    const Layer& layer = recipe.layers[index];
    // Each layer has dice of its own, seeded by its place, so a layer added at the end leaves the
    // earlier ones as they were, while reordering layers changes their sound.
    Dice dice(recipe.seed * 7919u + static_cast<unsigned>(index) * 104729u);
    LayerPainter painter(layer, static_cast<unsigned>(dice.Unit() * 4e9));
    double level = layer.Get("level", 0).low;
    if (layer.sustain) {
      if (recipe.length <= 0)
        throw RecipeError("line " + std::to_string(layer.line) + ": a bed needs a length");
      painter.sustained = true;
      painter.bedLoops = recipe.loop;
      double length = static_cast<double>(beds.Sound().Frames()) / kSampleRate;
      auto [left, right] = PanGains(dice.In(layer.Get("pan", 0)), channels);
      // Levels are in decibels: -20 gives a gain of 0.1. A bed takes the low end of its range,
      // while each separate sound draws afresh.
      double gain = std::pow(10.0, level / 20);
      painter.Paint(beds, {0, length, gain, left, right});
      continue;
    }
    double until = layer.Get("until", recipe.length).low;
    if (layer.Has("every") && until <= 0) {
      throw RecipeError("line " + std::to_string(layer.line) + ": repeated sounds need a length or 'until'");
    }
    Range every = layer.Get("every", 0);
    double at = dice.In(layer.Get("at", 0));
    // A loop has no first moment, so its repeated sounds begin anywhere within the first gap.
    if (recipe.loop && layer.Has("every")) at += dice.Unit() * every.high;
    do {
      // A sound that fails its chance still uses up its gap, so the rhythm goes on around it.
      if (dice.Unit() < layer.Get("chance", 1).low) {
        double length = painter.EventLength();
        double gain = std::pow(10.0, dice.In(layer.Get("level", 0)) / 20);
        auto [left, right] = PanGains(dice.In(layer.Get("pan", 0)), channels);
        painter.Paint(sounds, {at, length, gain, left, right});
      }
      // A layer without "every" gets a single turn, whatever `until` says.
      if (!layer.Has("every")) break;
      at += dice.Ratio(every);
    } while (at < until);
  }

  Audio audio = std::move(beds.Sound());
  // Has to come before the mixing, since only the beds carry the extra overlap; the other canvas
  // is already wrapped to the loop's length.
  if (recipe.loop) CloseLoop(audio, loopFrames, fadeFrames);
  const Audio& strikes = sounds.Sound();
  // With a length of 0 the beds are empty, and the clip becomes as long as its sounds.
  if (strikes.samples.size() > audio.samples.size()) audio.samples.resize(strikes.samples.size(), 0.0f);
  for (std::size_t i = 0; i < strikes.samples.size(); ++i) audio.samples[i] += strikes.samples[i];
  if (!recipe.loop && recipe.length > 0) {
    // Cuts off whatever rings past the length. Since that can fall in the middle of a sound, the
    // loop below counts back from the last frame, which gets 0, and lets the gain rise towards 1.
    audio.samples.resize(loopFrames * static_cast<std::size_t>(channels), 0.0f);
    std::size_t fade = std::min(audio.Frames(), static_cast<std::size_t>(kEndFade * kSampleRate));
    for (std::size_t i = 0; i < fade; ++i) {
      for (int c = 0; c < channels; ++c) audio.At(audio.Frames() - 1 - i, c) *= static_cast<float>(i) / fade;
    }
  }
  return audio;
}

}  // namespace knoll::composer
