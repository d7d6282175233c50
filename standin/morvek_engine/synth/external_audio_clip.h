#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace standin {

// An external audio file ("AUDIO key=K" plays the file the path set registers under K), read and
// brought to the voice's rate. Accepts RIFF/WAVE with integer PCM of 8, 16, 24 or 32 bits or
// 32-bit float, any channel count (mixed down to mono), any rate.
class ExternalAudioClip {
 public:
  static std::optional<std::vector<int16_t>> load(const std::filesystem::path& path, int sampleRate,
                                                  std::string* error = nullptr);
  static std::optional<std::vector<int16_t>> decode(const std::string& bytes, int sampleRate,
                                                    std::string* error = nullptr);
};

}  // namespace standin
