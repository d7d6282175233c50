#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct EspeakPhoneme {
  std::string name;   // espeak-ng mnemonic
  size_t sample = 0;  // where it starts, in samples from the start of the call's audio
  bool operator==(const EspeakPhoneme&) const = default;
};

struct EspeakSpeech {
  std::vector<int16_t> samples;
  std::vector<EspeakPhoneme> phonemes;  // in spoken order, pauses included ("_", "_:")
};

// espeak-ng's Japanese voice, speaking phoneme input at one fixed, flat pitch; the synthesiser
// shapes pitch, time and volume itself. espeak-ng keeps process-wide state, so the library is
// initialised once per process (synchronous output, phoneme events) and every call is serialised
// by a lock: any thread may speak, one at a time.
class EspeakSpeaker {
 public:
  // Nothing when espeak-ng or its "ja" voice cannot be set up; the reason goes to `error`.
  static std::optional<EspeakSpeech> speak(std::string_view phonemes, std::string_view variant,
                                           std::string* error = nullptr);
  // The rate of the audio speak() gives (0 before espeak-ng could be initialised).
  static int sampleRate();
};

}  // namespace standin
