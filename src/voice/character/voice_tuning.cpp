#include "voice/character/voice_tuning.h"

#include "voice/character/character_format_error.h"
#include "voice/character/internal/json_fields.h"

namespace tavrin {

using character_internal::JsonFields;

nlohmann::ordered_json VoiceTuning::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["volume"] = volume_;
  json["pitch"] = pitch_;
  json["speed"] = speed_;
  json["emph"] = emph_;
  json["middlePause"] = middlePause_;
  json["longPause"] = longPause_;
  json["sentencePause"] = sentencePause_;
  auto styles = nlohmann::ordered_json::array();
  for (const auto& style : styles_) styles.push_back(style.toJson());
  json["styles"] = std::move(styles);
  return json;
}

VoiceTuning VoiceTuning::fromJson(const nlohmann::ordered_json& json) {
  JsonFields::requireObject(json, "\"tuning\"");
  std::vector<VoiceStyle> styles;
  const auto it = json.find("styles");
  if (it != json.end() && !it->is_null()) {
    if (!it->is_array()) throw CharacterFormatError("\"styles\" must be a list");
    for (const auto& entry : *it) styles.push_back(VoiceStyle::fromJson(entry));
  }
  return VoiceTuning(JsonFields::real(json, "volume", 1.0), JsonFields::real(json, "pitch", 1.0),
                     JsonFields::real(json, "speed", 1.0), JsonFields::real(json, "emph", 1.0),
                     JsonFields::integer(json, "middlePause", defaultMiddlePauseMs),
                     JsonFields::integer(json, "longPause", defaultLongPauseMs),
                     JsonFields::integer(json, "sentencePause", defaultSentencePauseMs), std::move(styles));
}

}  // namespace tavrin
