#include "voice/character/voice_tuning.h"

#include <nlohmann/json.hpp>

#include "core/json/json_field.h"

namespace tavrin {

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
  JsonField::requireObject(json, "\"tuning\"");
  std::vector<VoiceStyle> styles;
  for (const auto& entry : JsonField::list(json, "styles")) styles.push_back(VoiceStyle::fromJson(entry));
  return VoiceTuning(JsonField::real(json, "volume", 1.0), JsonField::real(json, "pitch", 1.0),
                     JsonField::real(json, "speed", 1.0), JsonField::real(json, "emph", 1.0),
                     JsonField::integer(json, "middlePause", defaultMiddlePauseMs),
                     JsonField::integer(json, "longPause", defaultLongPauseMs),
                     JsonField::integer(json, "sentencePause", defaultSentencePauseMs), std::move(styles));
}

}  // namespace tavrin
