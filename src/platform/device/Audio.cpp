/*
 * Opens an OpenAL output and turns sound files into clips backed by its buffers. The constructor
 * opens the device first and then a context on it. Speakers that cannot be used are logged and the
 * game goes on, with clips that carry only their length when the output is silent; a loopback that
 * cannot be opened throws instead. Render pulls the mix from a loopback device by hand.
 */
#include "platform/device/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <stdexcept>

#include "platform/device/AlFormat.h"
#include "platform/device/Log.h"
#include "platform/device/SoundFile.h"

namespace knoll::platform {
namespace {

/// Anything longer is music and is streamed; the bound also keeps a damaged file from filling the memory.
constexpr double kLongestClipSeconds = 600;

constexpr std::size_t kDecodeChunkFrames = 4096;

LPALCRENDERSAMPLESSOFT renderSamples = nullptr;

// The vector grows one chunk ahead of each read, and a short read marks the end. A stereo file of
// 5000 frames reads 4096 and then 904, and is trimmed to 10000 samples. The last chunk may pass
// the limit, so the final size is cut back to it.
std::vector<std::int16_t> DecodeWhole(SoundFile& file) {
  const auto limit = static_cast<std::size_t>(kLongestClipSeconds * file.SampleRate());
  const auto channels = static_cast<std::size_t>(file.Channels());
  std::vector<std::int16_t> samples;
  std::size_t frames = 0;
  while (frames < limit) {
    samples.resize((frames + kDecodeChunkFrames) * channels);
    const std::size_t read = file.Read(samples.data() + frames * channels, kDecodeChunkFrames);
    frames += read;
    if (read < kDecodeChunkFrames) break;
  }
  samples.resize(std::min(frames, limit) * channels);
  return samples;
}

}  // namespace

Clip::~Clip() {
  // Buffer 0 marks a silent clip, which owns nothing on the device.
  if (buffer_) alDeleteBuffers(1, &buffer_);
}

Audio::Audio(AudioOutput output) {
  if (output == AudioOutput::Speakers) OpenSpeakers();
  if (output == AudioOutput::Loopback) OpenLoopback();
}

Audio::~Audio() {
  // The order matters: a context must not be current when it is destroyed, and a device is closed
  // only after its contexts are gone.
  alcMakeContextCurrent(nullptr);
  if (context_) alcDestroyContext(context_);
  if (device_) alcCloseDevice(device_);
}

void Audio::OpenSpeakers() {
  device_ = alcOpenDevice(nullptr);
  if (!device_) {
    Log("没有声音设备，游戏将静音");
    return;
  }
  StartContext(nullptr);
}

void Audio::OpenLoopback() {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    throw std::runtime_error("the sound library cannot render a mix for inspection");
  }
  auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  renderSamples =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  device_ = openLoopback(nullptr);
  if (!device_) throw std::runtime_error("cannot open a mix for inspection");
  loopback_ = true;
  // Pairs of name and value, ended by 0. Stereo floats match the two values per frame that Render
  // allots.
  const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT,
                            ALC_FREQUENCY,
                            kLoopbackRate,
                            ALC_HRTF_SOFT,
                            ALC_FALSE,
                            0};
  StartContext(attributes);
  if (!context_) {
    // The exception leaves the constructor, so the destructor will not run and the device has to
    // be closed here.
    alcCloseDevice(device_);
    throw std::runtime_error("cannot mix for inspection");
  }
}

void Audio::StartContext(const int* attributes) {
  context_ = alcCreateContext(device_, attributes);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    Log("声音设备无法使用，游戏将静音");
    if (context_) alcDestroyContext(context_);
    context_ = nullptr;
    return;
  }
  // Every sound of the game is flat: no distance fades it.
  alDistanceModel(AL_NONE);
}

std::shared_ptr<const Clip> Audio::LoadClip(const std::string& path) {
  try {
    SoundFile file(path);
    // The file is opened even when silent, so a broken one is still reported and the clip has its
    // true length.
    if (Silent()) return std::make_shared<Clip>(0, file.Seconds());
    const std::vector<std::int16_t> samples = DecodeWhole(file);
    if (samples.empty()) {
      Log("声音文件是空的: " + path);
      return nullptr;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AlFormat(file.Channels()), samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), file.SampleRate());
    if (alGetError() != AL_NO_ERROR) {
      // No Clip owns the buffer yet, so it has to be freed here.
      alDeleteBuffers(1, &buffer);
      Log("声音设备装不下这个声音: " + path);
      return nullptr;
    }
    // The samples of both channels are counted together: 88200 stereo samples at 44100 Hz last one
    // second.
    const double seconds = static_cast<double>(samples.size()) / file.Channels() / file.SampleRate();
    return std::make_shared<Clip>(buffer, seconds);
  } catch (const std::runtime_error& error) {
    Log(error.what());
    return nullptr;
  }
}

std::vector<float> Audio::Render(int frames) {
  if (!loopback_) throw std::logic_error("only a loopback mix can be rendered");
  std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
  renderSamples(device_, samples.data(), frames);
  return samples;
}

}  // namespace knoll::platform
