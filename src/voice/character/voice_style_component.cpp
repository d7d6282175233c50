#include "voice/character/voice_style_component.h"

#include "voice/character/internal/json_fields.h"

namespace tavrin {

using character_internal::JsonFields;

nlohmann::ordered_json VoiceStyleComponent::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["voice"] = voice_;
  json["style"] = style_;
  json["spectrumAlpha"] = spectrumAlpha_;
  json["prosodyAlpha"] = prosodyAlpha_;
  return json;
}

VoiceStyleComponent VoiceStyleComponent::fromJson(const nlohmann::ordered_json& json) {
  JsonFields::requireObject(json, "\"components\"");
  return VoiceStyleComponent(JsonFields::text(json, "voice"), JsonFields::text(json, "style", "D"),
                             JsonFields::real(json, "spectrumAlpha", 1.0), JsonFields::real(json, "prosodyAlpha", 1.0));
}

}  // namespace tavrin
