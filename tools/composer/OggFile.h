#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Audio.h"

namespace knoll::composer {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Writes the clip as Ogg Vorbis. The stream's serial number is set from `serial`, not left to the
/// clock, so that the same clip always gives the same bytes.
void WriteOgg(const Audio& audio, const std::string& path, std::uint32_t serial);

/// Reads any sound file that libsndfile reads, resampled to nothing: the rate must be kSampleRate.
Audio ReadSound(const std::string& path);

/// Sets the serial number of every page of an Ogg stream and mends each page's checksum.
/// Returns false when the bytes are not a well-formed Ogg stream.
bool SetOggSerial(std::vector<unsigned char>& bytes, std::uint32_t serial);

}  // namespace knoll::composer
