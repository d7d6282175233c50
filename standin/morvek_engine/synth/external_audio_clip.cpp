/*
 * Turns a WAV file into mono 16-bit samples at a wanted rate. load() limits the size and reads the
 * bytes; decode() walks the RIFF chunks, averages the channels into floats, resamples them with
 * soxr when the rates differ and rounds to integers. Failures they detect give no value and, if
 * the caller passed a string, a reason.
 */
#include "synth/external_audio_clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include <soxr.h>

namespace standin {

namespace {

constexpr uintmax_t kMaxFileBytes = 512u * 1024u * 1024u;

// Puts the bytes together in little-endian order whatever the host's own order. The caller makes
// sure that four bytes are there.
uint32_t u32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint16_t u16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

float sampleAt(const char* p, int bits, bool isFloat) {
  if (isFloat) {
    float f;
    // The sample may lie at any byte offset, so it is copied out rather than read through a cast
    // pointer.
    std::memcpy(&f, p, 4);
    // One NaN or infinity would spoil the sum over the channels, so it becomes silence.
    return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
  }
  switch (bits) {
    case 8:
      // 8-bit WAV samples are unsigned with 128 as the middle: 0 gives -1.0 and 128 gives 0.
      return (static_cast<unsigned char>(p[0]) - 128) / 128.0f;
    case 16:
      return static_cast<int16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8) / 32768.0f;
    case 24: {
      // Only the top byte is signed and so carries the sign: the bytes 00 00 80 give -8388608,
      // which is -1.0.
      int32_t v = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8 |
                  static_cast<int32_t>(static_cast<signed char>(p[2])) << 16;
      return v / 8388608.0f;
    }
    default: {
      int32_t v;
      std::memcpy(&v, p, 4);
      return static_cast<float>(v / 2147483648.0);
    }
  }
}

std::optional<std::vector<int16_t>> failWith(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<int16_t>> ExternalAudioClip::load(const std::filesystem::path& path, int sampleRate,
                                                            std::string* error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return failWith(error, "the audio file cannot be read");
  // Checked before reading, so an oversized file is never pulled into memory.
  if (size > kMaxFileBytes) return failWith(error, "the audio file is too large");
  std::ifstream in(path, std::ios::binary);
  if (!in) return failWith(error, "the audio file cannot be opened");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return decode(bytes.str(), sampleRate, error);
}

std::optional<std::vector<int16_t>> ExternalAudioClip::decode(const std::string& b, int sampleRate,
                                                              std::string* error) {
  if (sampleRate <= 0) return failWith(error, "no target rate");
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
    return failWith(error, "not a RIFF/WAVE file");
  }
  int format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  const char* data = nullptr;
  size_t dataSize = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id = b.substr(at, 4);
    const size_t size = u32(b, at + 4);
    const size_t body = at + 8;
    // A chunk may claim more than the file holds; a data chunk cut short is then used as far as it
    // goes.
    const size_t avail = std::min(size, b.size() - body);
    if (id == "fmt " && avail >= 16) {
      format = u16(b, body);
      channels = u16(b, body + 2);
      rate = u32(b, body + 4);
      bits = u16(b, body + 14);
      // The first two bytes of the sub-format hold the actual encoding, 1 for PCM or 3 for float.
      if (format == 0xFFFE && avail >= 26) format = u16(b, body + 24);  // extensible: the sub-format
    } else if (id == "data") {
      data = b.data() + body;
      dataSize = avail;
    }
    // Chunks are padded to an even length: a body at 20 with size 5 puts the next header at 26.
    at = body + size + (size & 1);
    if (size > b.size()) break;
  }
  const bool isFloat = format == 3 && bits == 32;
  if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !isFloat) {
    return failWith(error, "unsupported WAV encoding");
  }
  if (channels < 1 || channels > 32 || rate < 1000 || rate > 768000 || data == nullptr) {
    return failWith(error, "damaged WAV header");
  }
  // The checks above leave at least one channel and 8 bits, so this is never zero as a divisor.
  const size_t frameBytes = static_cast<size_t>(channels) * static_cast<size_t>(bits / 8);
  // An incomplete last frame is dropped: 7 bytes of 16-bit stereo make one frame.
  const size_t frames = dataSize / frameBytes;
  std::vector<float> mono(frames);
  for (size_t f = 0; f < frames; ++f) {
    float sum = 0;
    for (int c = 0; c < channels; ++c)
      sum += sampleAt(data + f * frameBytes + static_cast<size_t>(c) * (bits / 8), bits, isFloat);
    // The mean, unlike the plain sum, stays within -1 to 1.
    mono[f] = sum / static_cast<float>(channels);
  }
  std::vector<float> out;
  if (static_cast<int>(rate) == sampleRate || frames == 0) {
    out = std::move(mono);
  } else {
    // Room for the rounded-up length and one more: 1000 frames from 44100 to 48000 come to 1088.4,
    // so 1090. soxr reports the number really written, and the vector is cut to that.
    out.resize(static_cast<size_t>(std::ceil(static_cast<double>(frames) * sampleRate / rate)) + 1);
    size_t done = 0;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t q = soxr_quality_spec(SOXR_HQ, 0);
    // soxr returns a null pointer for success and an error text otherwise.
    if (soxr_oneshot(rate, sampleRate, 1, mono.data(), frames, nullptr, out.data(), out.size(), &done, &io, &q,
                     nullptr) != nullptr) {
      return failWith(error, "resampling failed");
    }
    out.resize(done);
  }
  std::vector<int16_t> pcm(out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    // Full scale 1.0 would become 32768, one more than int16_t holds, and resampling can overshoot
    // further, so the value is clamped before rounding.
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(out[i] * 32768.0f, -32768.0f, 32767.0f)));
  }
  return pcm;
}

}  // namespace standin
