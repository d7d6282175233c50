/*
 * Builds a WAV header in two steps: create checks the format and length, and getWaveHeader then
 * writes the fields in file order, with numbers in little-endian form.
 */
#include "audio/wave_header.h"

#include <limits>

namespace tavrin {

namespace {

// The array type admits only four-character literals, and their closing null is left out.
void appendTag(std::vector<uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

// Lowest byte first: 44100 (0xAC44) in width 4 becomes 44 AC 00 00.
void appendLittleEndian(std::vector<uint8_t>& out, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::optional<WaveHeader> WaveHeader::create(int formatCode, uint32_t sampleRate, uint32_t dataLength,
                                             std::string* error) {
  if (formatCode != kPcmFormat) {
    if (error) *error = "Illegal Audio Format.";
    return std::nullopt;
  }
  // The RIFF size field is this length plus 36, which would wrap around in 32 bits beyond this
  // limit.
  if (dataLength > std::numeric_limits<uint32_t>::max() - 36) {
    if (error) *error = "Audio data too long for a WAV file.";
    return std::nullopt;
  }
  return WaveHeader(formatCode, sampleRate, dataLength);
}

std::vector<uint8_t> WaveHeader::getWaveHeader() const {
  std::vector<uint8_t> out;
  out.reserve(kHeaderSize);
  appendTag(out, "RIFF");
  appendLittleEndian(out, dataLength_ + 36, 4);  // everything after this field: header size 44 minus 8
  appendTag(out, "WAVE");
  appendTag(out, "fmt ");
  // Length of the format fields that follow, up to "data": 2 + 2 + 4 + 4 + 2 + 2 bytes.
  appendLittleEndian(out, 16, 4);
  appendLittleEndian(out, static_cast<uint32_t>(formatCode_), 2);
  appendLittleEndian(out, channels(), 2);
  appendLittleEndian(out, sampleRate_, 4);
  // Bytes per second: 48000 Hz gives 48000 * 16 / 8 * 1 = 96000.
  appendLittleEndian(out, sampleRate_ * bitsPerSample() / 8 * channels(), 4);
  appendLittleEndian(out, bitsPerSample() / 8 * channels(), 2);
  appendLittleEndian(out, bitsPerSample(), 2);
  appendTag(out, "data");
  appendLittleEndian(out, dataLength_, 4);
  return out;
}

}  // namespace tavrin
