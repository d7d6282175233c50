#include "core/tuning/mora.h"

#include <nlohmann/json.hpp>

#include "core/json/json_field.h"
#include "core/tuning/internal/record_support.h"
#include "core/tuning/tuning_error.h"

namespace tavrin {

using namespace tuning_detail;

std::shared_ptr<const MoraParameter> Mora::share(MoraParameter parameter) {
  if (parameter.isEmpty()) return nullptr;
  return std::make_shared<const MoraParameter>(std::move(parameter));
}

const MoraParameter& Mora::emptyParameter() {
  static const MoraParameter empty;
  return empty;
}

Mora Mora::withMora(std::string mora) const {
  Mora copy = *this;
  copy.mora_ = std::move(mora);
  return copy;
}

Mora Mora::withDevoice(DevoiceTypeEnum devoice) const {
  Mora copy = *this;
  copy.devoice_ = devoice;
  return copy;
}

Mora Mora::withParameter(MoraParameter parameter) const {
  Mora copy = *this;
  copy.parameter_ = share(std::move(parameter));
  return copy;
}

Mora Mora::withParameterOf(const Mora& other) const {
  Mora copy = *this;
  copy.parameter_ = other.parameter_;
  return copy;
}

std::size_t Mora::hash() const {
  std::size_t seed = 0x40a;
  hashCombine(seed, hashOf(mora_));
  hashCombine(seed, static_cast<std::size_t>(devoice_));
  hashCombine(seed, parameter().hash());
  return seed;
}

std::string Mora::toString() const {
  return "Mora(mora: " + mora_ + ", devoice: " + textOf(devoice_) + ", parameter: " + parameter().toString() + ")";
}

nlohmann::ordered_json Mora::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["mora"] = mora_;
  json["parameter"] = parameter().toJson();
  return json;
}

Mora Mora::fromJson(const nlohmann::ordered_json& json) {
  return JsonField::withError<TuningJsonError>([&] {
    JsonField::requireObject(json, "mora");
    std::string text = JsonField::requiredText(json, "mora");
    auto parameter = JsonField::record<MoraParameter>(json, "parameter");
    return Mora(std::move(text), DevoiceTypeEnum::auto_, std::move(parameter));
  });
}

}  // namespace tavrin
