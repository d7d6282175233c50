#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "synth/prosody.h"

namespace standin {

enum class ImKanaReadError { none, format, invalidOffset };

struct ImKanaReadResult {
  ProsodyUtterance utterance;
  ImKanaReadError error = ImKanaReadError::none;
  std::string message;
};

// Reads an intermediate-language ("imkana") document into the prosody the synthesiser speaks:
// moras with their accent levels and parameters, pauses, silences, external audio insertions and
// bookmarks in spoken order. Tags on an element apply from that element on; silence tags stand
// before their element, except on a pause (where they set its length) and on a sentence's last
// mora (silence after it). Speech starts at sentence `sentenceOffset`, timeline index
// `timelineOffset` within it; what lies before is not spoken, but its parameter tags stay in force.
class ImKanaReader {
 public:
  static ImKanaReadResult read(std::string_view json, size_t sentenceOffset = 0, size_t timelineOffset = 0);
};

}  // namespace standin
