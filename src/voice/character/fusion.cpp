#include "voice/character/fusion.h"

#include "voice/character/internal/json_fields.h"

namespace tavrin {

using character_internal::JsonFields;

nlohmann::ordered_json Fusion::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["additional"] = additionalNameList_;
  json["pitchBase"] = pitchBase_;
  return json;
}

Fusion Fusion::fromJson(const nlohmann::ordered_json& json) {
  JsonFields::requireObject(json, "\"fusion\"");
  return Fusion(JsonFields::textList(json, "additional"), JsonFields::text(json, "pitchBase"));
}

}  // namespace tavrin
