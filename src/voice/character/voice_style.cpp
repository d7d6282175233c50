#include "voice/character/voice_style.h"

#include "voice/character/internal/json_fields.h"

namespace tavrin {

using character_internal::JsonFields;

nlohmann::ordered_json VoiceStyle::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["id"] = id_;
  json["components"] = components_.toJson();
  json["value"] = value_;
  return json;
}

VoiceStyle VoiceStyle::fromJson(const nlohmann::ordered_json& json) {
  JsonFields::requireObject(json, "A style");
  const auto* components = JsonFields::object(json, "components");
  return VoiceStyle("", JsonFields::text(json, "id"),
                    components ? VoiceStyleComponent::fromJson(*components) : VoiceStyleComponent(),
                    JsonFields::real(json, "value", 0.0));
}

}  // namespace tavrin
