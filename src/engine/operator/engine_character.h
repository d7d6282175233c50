#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/interlanguage/interlanguage.h"

namespace tavrin {

// Where a voice lets playback start at a picked phrase: a bookmark in the intermediate language
// (info file "info") or a timeline offset given to the engine (info file "infox").
enum class PlaybackStartKind { bookmark, timelineOffset };

// What the engine operator needs of a character to analyse and speak for it, taken from the
// character and its voices by the caller.
struct EngineCharacter {
  // Every member has a default initializer, so a designated initializer may leave any of them out.
  TtsEngineEnum engine = TtsEngineEnum::morvek;
  std::string voiceKey{};     // the character's own voice
  std::string vaxovdicKey{};  // the voice dictionary key synthesis selects (merged key for a fusion)
  std::string vaxoldicKey{};  // the language dictionary key
  std::vector<std::string> fusionAdditionalKeys{};  // voices fused in; only the first is used
  std::string pitchBase{};                          // the voice whose pitch leads a fusion
  int sampleRate = 22050;                           // of the voice's audio
  PlaybackStartKind playbackStart = PlaybackStartKind::bookmark;
  nlohmann::ordered_json voiceTuning = nlohmann::ordered_json::object();  // the character's tuning, JSON form
  std::vector<std::string> styleNames{};                                  // of the voice's styles, in its order

  bool operator==(const EngineCharacter&) const = default;
};

}  // namespace tavrin
