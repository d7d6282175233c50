#include "core/tuning/mora_parameter.h"

#include <nlohmann/json.hpp>

#include "core/json/json_field.h"
#include "core/tuning/internal/record_support.h"
#include "core/tuning/tuning_error.h"

namespace tavrin {

using namespace tuning_detail;

MoraParameter MoraParameter::withVolume(std::optional<double> value) const {
  MoraParameter copy = *this;
  copy.volume_ = value;
  return copy;
}

MoraParameter MoraParameter::withSpeed(std::optional<double> value) const {
  MoraParameter copy = *this;
  copy.speed_ = value;
  return copy;
}

MoraParameter MoraParameter::withPitch(std::optional<double> value) const {
  MoraParameter copy = *this;
  copy.pitch_ = value;
  return copy;
}

MoraParameter MoraParameter::withEmph(std::optional<double> value) const {
  MoraParameter copy = *this;
  copy.emph_ = value;
  return copy;
}

MoraParameter MoraParameter::withStyles(StyleWeightMap styles) const {
  MoraParameter copy = *this;
  copy.styles_ = std::move(styles);
  return copy;
}

std::size_t MoraParameter::hash() const {
  std::size_t seed = 0x3a1;
  hashCombine(seed, hashOf(volume_));
  hashCombine(seed, hashOf(speed_));
  hashCombine(seed, hashOf(pitch_));
  hashCombine(seed, hashOf(emph_));
  hashCombine(seed, hashOf(styles_));
  return seed;
}

std::string MoraParameter::toString() const {
  return "MoraParameter(volume: " + textOf(volume_) + ", speed: " + textOf(speed_) + ", pitch: " + textOf(pitch_) +
         ", emph: " + textOf(emph_) + ", styles: " + textOf(styles_) + ")";
}

nlohmann::ordered_json MoraParameter::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  if (volume_) json["volume"] = *volume_;
  if (speed_) json["speed"] = *speed_;
  if (pitch_) json["pitch"] = *pitch_;
  if (emph_) json["emph"] = *emph_;
  nlohmann::ordered_json styles = nlohmann::ordered_json::object();
  for (const auto& [key, value] : styles_) {
    styles[key] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
  }
  json["styles"] = std::move(styles);
  return json;
}

MoraParameter MoraParameter::fromJson(const nlohmann::ordered_json& json) {
  return JsonField::withError<TuningJsonError>([&] {
    JsonField::requireObject(json, "mora parameter");
    StyleWeightMap styles;
    if (const auto* found = JsonField::object(json, "styles")) {
      for (const auto& [key, value] : found->items()) styles.set(key, JsonField::optionalReal(*found, key));
    }
    return MoraParameter(JsonField::optionalReal(json, "volume"), JsonField::optionalReal(json, "speed"),
                         JsonField::optionalReal(json, "pitch"), JsonField::optionalReal(json, "emph"),
                         std::move(styles));
  });
}

}  // namespace tavrin
