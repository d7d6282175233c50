#include "voice/character/voice_style.h"

#include <nlohmann/json.hpp>

#include "core/json/json_field.h"

namespace tavrin {

nlohmann::ordered_json VoiceStyle::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["id"] = id_;
  json["components"] = components_.toJson();
  json["value"] = value_;
  return json;
}

VoiceStyle VoiceStyle::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "A style");
  const auto* components = JsonField::object(json, "components");
  return VoiceStyle("", JsonField::text(json, "id"),
                    components ? VoiceStyleComponent::fromJson(*components) : VoiceStyleComponent(),
                    JsonField::real(json, "value", 0.0));
}

}  // namespace tavrin
