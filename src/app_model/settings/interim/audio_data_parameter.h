#pragma once

// Interim copy of core's audio format record, kept in its own namespace so that it cannot clash
// with core's record; the settings switch to core's once src/core provides it.

namespace tavrin::interim {

enum class AudioCompressionType { mp3, pcm, ulaw };

// The form of audio data to write.
struct AudioDataParameter {
  AudioCompressionType compressionType = AudioCompressionType::pcm;
  bool hasHeader = true;
  int sampleRate = 48000;  // Hz
  int bitDepth = 16;       // bits per sample
  int numChannels = 1;

  bool operator==(const AudioDataParameter&) const = default;
};

}  // namespace tavrin::interim
