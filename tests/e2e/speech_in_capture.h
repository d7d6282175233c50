#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavrin::test {

// 16-bit mono PCM as the editor writes it, with the WAV header's rate.
struct Wave {
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
};

namespace SpeechInCapture {

// A WAV file with the editor's 44-byte header; none with `error` set when it is not one.
std::optional<Wave> readWave(const std::filesystem::path& path, std::string& error);
// Headerless 16-bit little-endian samples, as the audio device's capture holds them.
std::vector<std::int16_t> readRaw(const std::filesystem::path& path);

// The speech without the silence before and after it.
std::vector<std::int16_t> trimmed(const std::vector<std::int16_t>& samples);

// The number of samples of the longest run of silence (zero samples) in `samples`.
std::size_t longestSilence(const std::vector<std::int16_t>& samples);

// Where each piece of speech was found in `capture`, each after the one before; the first piece not
// found ends the list early. The device's capture holds what was played, but not always sample for
// sample what was exported: a device running dry inserts silence, and speech after a pause may be
// made in other portions. So a piece is recognised by a short window of its opening quarter second
// found exactly: the first of the windows at 10 ms steps that holds sound and occurs in the capture.
std::vector<std::size_t> findInOrder(const std::vector<std::int16_t>& capture,
                                     const std::vector<std::vector<std::int16_t>>& pieces, int sampleRate);

}  // namespace SpeechInCapture

}  // namespace tavrin::test
