#include "voice/character/voice_style_component.h"

#include <nlohmann/json.hpp>

#include "core/json/json_field.h"

namespace tavrin {

nlohmann::ordered_json VoiceStyleComponent::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["voice"] = voice_;
  json["style"] = style_;
  json["spectrumAlpha"] = spectrumAlpha_;
  json["prosodyAlpha"] = prosodyAlpha_;
  return json;
}

VoiceStyleComponent VoiceStyleComponent::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "\"components\"");
  return VoiceStyleComponent(JsonField::text(json, "voice"), JsonField::text(json, "style", "D"),
                             JsonField::real(json, "spectrumAlpha", 1.0), JsonField::real(json, "prosodyAlpha", 1.0));
}

}  // namespace tavrin
