#include "core/tuning/serif_slider_parameter.h"

#include <nlohmann/json.hpp>

#include "core/json/json_field.h"
#include "core/tuning/internal/record_support.h"
#include "core/tuning/tuning_error.h"

namespace tavrin {

using namespace tuning_detail;

SerifSliderParameter SerifSliderParameter::withVolume(double volume) const {
  SerifSliderParameter copy = *this;
  copy.volume_ = volume;
  return copy;
}

SerifSliderParameter SerifSliderParameter::withSpeed(double speed) const {
  SerifSliderParameter copy = *this;
  copy.speed_ = speed;
  return copy;
}

SerifSliderParameter SerifSliderParameter::withPitch(double pitch) const {
  SerifSliderParameter copy = *this;
  copy.pitch_ = pitch;
  return copy;
}

SerifSliderParameter SerifSliderParameter::withEmph(double emph) const {
  SerifSliderParameter copy = *this;
  copy.emph_ = emph;
  return copy;
}

SerifSliderParameter SerifSliderParameter::withStyles(SerifStyleMap styles) const {
  SerifSliderParameter copy = *this;
  copy.styles_ = std::move(styles);
  return copy;
}

std::size_t SerifSliderParameter::hash() const {
  std::size_t seed = 0x51d;
  hashCombine(seed, hashOf(volume_));
  hashCombine(seed, hashOf(speed_));
  hashCombine(seed, hashOf(pitch_));
  hashCombine(seed, hashOf(emph_));
  hashCombine(seed, hashOf(styles_));
  return seed;
}

std::string SerifSliderParameter::toString() const {
  return "SerifSliderParameter(volume: " + textOf(volume_) + ", speed: " + textOf(speed_) +
         ", pitch: " + textOf(pitch_) + ", emph: " + textOf(emph_) + ", styles: " + textOf(styles_) + ")";
}

nlohmann::ordered_json SerifSliderParameter::toJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["volume"] = volume_;
  json["speed"] = speed_;
  json["pitch"] = pitch_;
  json["emph"] = emph_;
  nlohmann::ordered_json styles = nlohmann::ordered_json::object();
  for (const auto& [key, style] : styles_) styles[key] = style.toJson();
  json["styles"] = std::move(styles);
  return json;
}

SerifSliderParameter SerifSliderParameter::fromJson(const nlohmann::ordered_json& json) {
  return JsonField::withError<TuningJsonError>([&] {
    JsonField::requireObject(json, "slider parameter");
    SerifStyleMap styles;
    if (const auto* found = JsonField::object(json, "styles")) {
      for (const auto& [key, value] : found->items()) styles.set(key, SerifStyle::fromJson(value));
    }
    return SerifSliderParameter(JsonField::real(json, "volume", 0.0), JsonField::real(json, "speed", 0.0),
                                JsonField::real(json, "pitch", 0.0), JsonField::real(json, "emph", 0.0),
                                std::move(styles));
  });
}

}  // namespace tavrin
