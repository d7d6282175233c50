#include "voice/character/fusion.h"

#include <nlohmann/json.hpp>

#include "core/json/json_field.h"

namespace tavrin {

nlohmann::ordered_json Fusion::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["additional"] = additionalNameList_;
  json["pitchBase"] = pitchBase_;
  return json;
}

Fusion Fusion::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "\"fusion\"");
  return Fusion(JsonField::textList(json, "additional"), JsonField::text(json, "pitchBase"));
}

}  // namespace tavrin
