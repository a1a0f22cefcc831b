/*
 * Writes clips through libsndfile and reads sound files back as float samples. A write first goes
 * to a file beside the target: it is encoded and closed, its bytes are loaded again, each Ogg page
 * gets the given serial and a new checksum, and the result is then renamed over the target.
 * Reading accepts one or two channels at kSampleRate and converts neither rate nor layout.
 */
#include "OggFile.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace knoll::composer {
namespace {

constexpr double kVorbisQuality = 0.45;  // libsndfile's scale, 0 (small) to 1 (best)
constexpr std::size_t kWriteFrames = 4096;
constexpr std::size_t kPageHeader = 27;
constexpr std::size_t kSerialAt = 14;
constexpr std::size_t kChecksumAt = 22;
constexpr std::size_t kSegmentCountAt = 26;

struct FileCloser {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

/// The checksum of an Ogg page: CRC-32 with polynomial 0x04c11db7, not reflected, starting at 0.
std::uint32_t PageChecksum(const unsigned char* data, std::size_t size) {
  // Built once, on the first call. Entry i is what a top byte of i leaves after eight shifts, so
  // the loop below can take a whole byte at a time.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t r = i << 24;
      for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
      entries[i] = r;
    }
    return entries;
  }();
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xff];
  return crc;
}

void PutLittleEndian(unsigned char* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

void WriteEncoded(const Audio& audio, const std::string& partial, std::uint32_t serial) {
  {
    // This scope must end before the bytes are read back, since closing the file is what makes the
    // encoder write out its last pages.
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = audio.channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    std::unique_ptr<SNDFILE, FileCloser> file(sf_open(partial.c_str(), SFM_WRITE, &info));
    if (!file) throw FileError("cannot write " + partial + ": " + sf_strerror(nullptr));
    double quality = kVorbisQuality;
    // The quality has to be set before the first samples are written, because the encoder is
    // configured from it at that point.
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    // The encoder takes its input in modest pieces; one call with a whole piece of music overruns it.
    for (std::size_t frame = 0; frame < audio.Frames(); frame += kWriteFrames) {
      auto count = static_cast<sf_count_t>(std::min(kWriteFrames, audio.Frames() - frame));
      const float* from = audio.samples.data() + frame * static_cast<std::size_t>(audio.channels);
      if (sf_writef_float(file.get(), from, count) != count) {
        throw FileError("cannot write " + partial + ": " + sf_strerror(file.get()));
      }
    }
  }
  std::vector<unsigned char> bytes;
  {
    std::ifstream in(partial, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A file that could not be reopened arrives here as an empty vector, which SetOggSerial refuses
  // too.
  if (!SetOggSerial(bytes, serial)) throw FileError("the encoder wrote a damaged stream to " + partial);
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw FileError("cannot write " + partial);
  }
}

}  // namespace

// Walks the pages from front to back, checking that each one fits in the bytes left before
// touching it. On false, the pages ahead of the damaged one have already been changed, so the
// caller must drop the bytes.
bool SetOggSerial(std::vector<unsigned char>& bytes, std::uint32_t serial) {
  std::size_t at = 0;
  if (bytes.empty()) return false;
  while (at < bytes.size()) {
    if (bytes.size() - at < kPageHeader || bytes[at] != 'O' || bytes[at + 1] != 'g' || bytes[at + 2] != 'g' ||
        bytes[at + 3] != 'S') {
      return false;
    }
    std::size_t segments = bytes[at + kSegmentCountAt];
    if (bytes.size() - at < kPageHeader + segments) return false;
    std::size_t body = 0;
    // The body length is the sum of the segment table: three entries of 255, 255 and 10 give 520
    // bytes, and a page of 27 + 3 + 520 = 550.
    for (std::size_t s = 0; s < segments; ++s) body += bytes[at + kPageHeader + s];
    std::size_t size = kPageHeader + segments + body;
    if (bytes.size() - at < size) return false;
    PutLittleEndian(&bytes[at + kSerialAt], serial);
    // The checksum covers the whole page with its own field taken as zero, so the serial goes in
    // first, then the field is cleared, then the sum is taken.
    PutLittleEndian(&bytes[at + kChecksumAt], 0);
    PutLittleEndian(&bytes[at + kChecksumAt], PageChecksum(&bytes[at], size));
    at += size;
  }
  return true;
}

void WriteOgg(const Audio& audio, const std::string& path, std::uint32_t serial) {
  std::filesystem::path target(path);
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
  std::string partial = path + ".partial";
  try {
    WriteEncoded(audio, partial, serial);
  } catch (...) {
    // The overload with an error code does not throw when the removal fails, so the exception that
    // led here is the one the caller sees.
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw;
  }
  // The finished file takes the place of the old one at once, so a stopped bake leaves no half clip.
  std::filesystem::rename(partial, path);
}

Audio ReadSound(const std::string& path) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, FileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
  if (!file) throw FileError("cannot read " + path + ": " + sf_strerror(nullptr));
  if (info.samplerate != kSampleRate)
    throw FileError(path + " is not at " + std::to_string(kSampleRate) + " Hz");
  if (info.channels < 1 || info.channels > 2) throw FileError(path + " has neither one nor two channels");
  Audio audio;
  audio.channels = info.channels;
  audio.samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  sf_count_t read = sf_readf_float(file.get(), audio.samples.data(), info.frames);
  if (read < 0) throw FileError("cannot read " + path);
  // The decoder may deliver fewer frames than the header announced; the clip is cut to what was
  // read so that no unfilled tail remains.
  audio.samples.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
  return audio;
}

}  // namespace knoll::composer
