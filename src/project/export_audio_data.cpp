#include "project/export_audio_data.h"

#include <cmath>
#include <string>

#include "audio/audio_data_converter.h"
#include "audio/wave_header.h"

namespace tavrin {

namespace ExportAudioData {

std::uint64_t silenceBytes(int sampleRate, int milliseconds) {
  if (milliseconds <= 0 || sampleRate <= 0) return 0;
  const double samples = std::round(static_cast<double>(sampleRate) * (static_cast<double>(milliseconds) / 1000.0));
  return static_cast<std::uint64_t>(samples) * 2;
}

void checkDataLength(std::uint64_t dataLength) {
  if (dataLength > kMaxDataLength) {
    throw ExportTooLargeError("audio data of " + std::to_string(dataLength) +
                              " bytes is longer than a WAV file can hold");
  }
}

std::vector<std::uint8_t> build(const SynthesizedData& data, const AudioDataParameter& parameter, int headMs,
                                int tailMs, const AudioDataConverter& converter) {
  AudioDataConverter::Session session = converter.openSession();
  return build(data, parameter, headMs, tailMs, session);
}

std::vector<std::uint8_t> build(const SynthesizedData& data, const AudioDataParameter& parameter, int headMs,
                                int tailMs, AudioDataConverter::Session& session) {
  const int rate = parameter.sampleRate;
  const std::vector<std::uint8_t> converted =
      rate != data.sampleRate ? session.resamplingRawData(data.audioRawData, data.sampleRate, rate)
                              : data.audioRawData;
  const std::uint64_t head = silenceBytes(rate, headMs);
  const std::uint64_t tail = silenceBytes(rate, tailMs);
  const std::uint64_t dataLength = head + converted.size() + tail;
  checkDataLength(dataLength);

  std::vector<std::uint8_t> bytes;
  bytes.reserve(dataLength + (parameter.hasHeader ? WaveHeader::kHeaderSize : 0));
  if (parameter.hasHeader) {
    std::string error;
    const auto header = WaveHeader::create(WaveHeader::kPcmFormat, static_cast<std::uint32_t>(rate),
                                           static_cast<std::uint32_t>(dataLength), &error);
    if (!header) throw AppError(error);
    const std::vector<std::uint8_t> headerBytes = header->getWaveHeader();
    bytes.insert(bytes.end(), headerBytes.begin(), headerBytes.end());
  }
  bytes.insert(bytes.end(), head, 0);
  bytes.insert(bytes.end(), converted.begin(), converted.end());
  bytes.insert(bytes.end(), tail, 0);
  return bytes;
}

}  // namespace ExportAudioData

}  // namespace tavrin
