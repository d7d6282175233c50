#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

// The 44-byte RIFF/WAVE header put in front of the editor's 16-bit mono PCM.
// Only linear PCM (format code 1) is ever written: other codes would declare 16-bit samples that
// the format cannot hold, so `create` refuses them instead of writing a header players misread.
class WaveHeader {
 public:
  static constexpr int kPcmFormat = 1;
  static constexpr int kHeaderSize = 44;

  static std::optional<WaveHeader> create(int formatCode, uint32_t sampleRate, uint32_t dataLength,
                                          std::string* error = nullptr);

  std::vector<uint8_t> getWaveHeader() const;

  int formatCode() const { return formatCode_; }
  uint32_t sampleRate() const { return sampleRate_; }
  uint32_t dataLength() const { return dataLength_; }
  static constexpr int channels() { return 1; }
  static constexpr int bitsPerSample() { return 16; }

  bool operator==(const WaveHeader&) const = default;

 private:
  WaveHeader(int formatCode, uint32_t sampleRate, uint32_t dataLength)
      : formatCode_(formatCode), sampleRate_(sampleRate), dataLength_(dataLength) {}

  int formatCode_;
  uint32_t sampleRate_;
  uint32_t dataLength_;
};

}  // namespace tavrin
