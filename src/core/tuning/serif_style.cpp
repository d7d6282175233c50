#include "core/tuning/serif_style.h"

#include <nlohmann/json.hpp>

#include "core/json/json_field.h"
#include "core/tuning/internal/record_support.h"
#include "core/tuning/tuning_error.h"

namespace tavrin {

using namespace tuning_detail;

std::size_t SerifStyle::hash() const {
  std::size_t seed = 0x55e;
  hashCombine(seed, hashOf(name_));
  hashCombine(seed, hashOf(value_));
  return seed;
}

std::string SerifStyle::toString() const { return "SerifStyle(name: " + name_ + ", value: " + textOf(value_) + ")"; }

nlohmann::ordered_json SerifStyle::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["name"] = name_;
  json["value"] = value_;
  return json;
}

SerifStyle SerifStyle::fromJson(const nlohmann::ordered_json& json) {
  return JsonField::withError<TuningJsonError>([&] {
    JsonField::requireObject(json, "style");
    std::string name = JsonField::requiredText(json, "name");
    return SerifStyle(std::move(name), JsonField::real(json, "value", 0.0));
  });
}

}  // namespace tavrin
