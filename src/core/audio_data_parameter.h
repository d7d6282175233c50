#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tavrin {

enum class AudioCompressionType { mp3, pcm, ulaw };

// The form of audio data to write. The editor only makes 16-bit mono PCM.
struct AudioDataParameter {
  AudioCompressionType compressionType = AudioCompressionType::pcm;
  bool hasHeader = true;
  int sampleRate = 48000;  // samples per second
  int bitDepth = 16;       // bits per sample
  int numChannels = 1;

  static AudioDataParameter pcm16Mono(int sampleRate, bool hasHeader) {
    return AudioDataParameter{AudioCompressionType::pcm, hasHeader, sampleRate, 16, 1};
  }
  static std::string compressionTypeName(AudioCompressionType type);

  AudioDataParameter withCompressionType(AudioCompressionType v) const {
    auto c = *this;
    c.compressionType = v;
    return c;
  }
  AudioDataParameter withHasHeader(bool v) const {
    auto c = *this;
    c.hasHeader = v;
    return c;
  }
  AudioDataParameter withSampleRate(int v) const {
    auto c = *this;
    c.sampleRate = v;
    return c;
  }
  AudioDataParameter withBitDepth(int v) const {
    auto c = *this;
    c.bitDepth = v;
    return c;
  }
  AudioDataParameter withNumChannels(int v) const {
    auto c = *this;
    c.numChannels = v;
    return c;
  }

  nlohmann::ordered_json toJson() const;

  bool operator==(const AudioDataParameter&) const = default;
};

}  // namespace tavrin
