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
  TtsEngineEnum engine = TtsEngineEnum::morvek;
  std::string voiceKey;        // the character's own voice
  std::string vaxovdicKey;     // the voice dictionary key synthesis selects (merged key for a fusion)
  std::string vaxoldicKey;     // the language dictionary key
  std::vector<std::string> fusionAdditionalKeys;  // voices fused in; only the first is used
  std::string pitchBase;       // the voice whose pitch leads a fusion
  int sampleRate = 22050;      // of the voice's audio
  PlaybackStartKind playbackStart = PlaybackStartKind::bookmark;
  nlohmann::ordered_json voiceTuning = nlohmann::ordered_json::object();  // the character's tuning, JSON form
  std::vector<std::string> styleNames;  // of the voice's styles, in its order

  EngineCharacter withEngine(TtsEngineEnum v) const { auto c = *this; c.engine = v; return c; }
  EngineCharacter withVoiceKey(std::string v) const { auto c = *this; c.voiceKey = std::move(v); return c; }
  EngineCharacter withVaxovdicKey(std::string v) const { auto c = *this; c.vaxovdicKey = std::move(v); return c; }
  EngineCharacter withVaxoldicKey(std::string v) const { auto c = *this; c.vaxoldicKey = std::move(v); return c; }
  EngineCharacter withFusionAdditionalKeys(std::vector<std::string> v) const { auto c = *this; c.fusionAdditionalKeys = std::move(v); return c; }
  EngineCharacter withPitchBase(std::string v) const { auto c = *this; c.pitchBase = std::move(v); return c; }
  EngineCharacter withSampleRate(int v) const { auto c = *this; c.sampleRate = v; return c; }
  EngineCharacter withPlaybackStart(PlaybackStartKind v) const { auto c = *this; c.playbackStart = v; return c; }
  EngineCharacter withVoiceTuning(nlohmann::ordered_json v) const { auto c = *this; c.voiceTuning = std::move(v); return c; }
  EngineCharacter withStyleNames(std::vector<std::string> v) const { auto c = *this; c.styleNames = std::move(v); return c; }

  bool operator==(const EngineCharacter&) const = default;
};

}  // namespace tavrin
