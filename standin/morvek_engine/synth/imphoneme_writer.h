#pragma once

#include <string>

#include "synth/prosody.h"

namespace standin {

// The phoneme form ("imphoneme") of prosody: per sentence, in spoken order, each mora with its
// lip-sync phonemes and accent level, and the pauses, silences, insertions and bookmarks between.
// {"header":{"contentType":"imphoneme","version":[1,0,0],"encryption":"plain"},
//  "body":{"sentences":[{"eos":"F","elements":[{"position":0,"mora":"キョ","phonemes":["ky","o"],
//  "high":false,"devoiced":false},{"position":3,"pause":"middle"},…]}]}}
class ImPhonemeWriter {
 public:
  static std::string toJson(const ProsodyUtterance& utterance);
};

}  // namespace standin
