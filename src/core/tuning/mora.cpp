#include "core/tuning/mora.h"

#include <nlohmann/json.hpp>

#include "core/json/json_field.h"
#include "core/tuning/internal/mora_kana_table.h"
#include "core/tuning/internal/record_support.h"
#include "core/tuning/tuning_error.h"

namespace tavrin {

using namespace tuning_detail;

struct Mora::Held {
  std::string mora;
  std::shared_ptr<const MoraParameter> parameter;
};

Mora::Mora() : mora_(MoraKanaTable::find({})) {}

Mora::Mora(std::string_view mora, DevoiceTypeEnum devoice, MoraParameter parameter)
    : Mora(Shared{}, mora, devoice, share(std::move(parameter))) {}

Mora::Mora(Shared, std::string_view mora, DevoiceTypeEnum devoice, std::shared_ptr<const MoraParameter> parameter)
    : mora_(MoraKanaTable::find(mora)), parameter_(std::move(parameter)), devoice_(devoice) {
  if (mora_) return;
  auto held = std::make_shared<const Held>(Held{std::string(mora), std::move(parameter_)});
  mora_ = &held->mora;
  // The pointer keeps the kana alive and still shows the values, or the empty ones.
  const MoraParameter* values = held->parameter ? held->parameter.get() : &emptyParameter();
  parameter_ = std::shared_ptr<const MoraParameter>(std::move(held), values);
}

std::shared_ptr<const MoraParameter> Mora::share(MoraParameter parameter) {
  if (parameter.isEmpty()) return nullptr;
  return std::make_shared<const MoraParameter>(std::move(parameter));
}

const MoraParameter& Mora::emptyParameter() {
  static const MoraParameter empty;
  return empty;
}

std::shared_ptr<const MoraParameter> Mora::valuesOf(const Mora& mora) {
  if (!mora.parameter_ || mora.parameter_.get() == &emptyParameter()) return nullptr;
  return mora.parameter_;
}

Mora Mora::withMora(std::string_view mora) const { return Mora(Shared{}, mora, devoice_, valuesOf(*this)); }

Mora Mora::withDevoice(DevoiceTypeEnum devoice) const {
  Mora copy = *this;
  copy.devoice_ = devoice;
  return copy;
}

Mora Mora::withParameter(MoraParameter parameter) const { return Mora(*mora_, devoice_, std::move(parameter)); }

Mora Mora::withParameterOf(const Mora& other) const { return Mora(Shared{}, *mora_, devoice_, valuesOf(other)); }

std::size_t Mora::hash() const {
  std::size_t seed = 0x40a;
  hashCombine(seed, hashOf(*mora_));
  hashCombine(seed, static_cast<std::size_t>(devoice_));
  hashCombine(seed, parameter().hash());
  return seed;
}

std::string Mora::toString() const {
  return "Mora(mora: " + *mora_ + ", devoice: " + textOf(devoice_) + ", parameter: " + parameter().toString() + ")";
}

nlohmann::ordered_json Mora::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["mora"] = *mora_;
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
