#pragma once

#include <AL/al.h>

namespace knoll::platform {

/// The device's name for 16-bit samples of one or two channels.
inline ALenum AlFormat(int channels) {
  return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

}  // namespace knoll::platform
