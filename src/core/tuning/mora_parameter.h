#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/insertion_ordered_map.h"

namespace tavrin {

// Style-weight differences by style key. A key may be held without a value ("no new value here"),
// which is not the same as the key being missing.
using StyleWeightMap = InsertionOrderedMap<std::optional<double>>;

// Per-mora prosody values, each a difference from the whole-line value in force. An absent value
// means no new value starts at this mora: the one set earlier (across phrases and sentences) carries on.
class MoraParameter {
 public:
  MoraParameter() = default;
  MoraParameter(std::optional<double> volume, std::optional<double> speed, std::optional<double> pitch,
                std::optional<double> emph, StyleWeightMap styles = {})
      : volume_(volume), speed_(speed), pitch_(pitch), emph_(emph), styles_(std::move(styles)) {}

  const std::optional<double>& volume() const { return volume_; }
  const std::optional<double>& speed() const { return speed_; }
  const std::optional<double>& pitch() const { return pitch_; }
  const std::optional<double>& emph() const { return emph_; }
  const StyleWeightMap& styles() const { return styles_; }

  MoraParameter withVolume(std::optional<double> value) const;
  MoraParameter withSpeed(std::optional<double> value) const;
  MoraParameter withPitch(std::optional<double> value) const;
  MoraParameter withEmph(std::optional<double> value) const;
  MoraParameter withStyles(StyleWeightMap styles) const;

  // True for the default parameter: no value and no style key.
  bool isEmpty() const { return !volume_ && !speed_ && !pitch_ && !emph_ && styles_.empty(); }

  bool operator==(const MoraParameter&) const = default;
  std::size_t hash() const;
  std::string toString() const;

  // {"volume"?, "speed"?, "pitch"?, "emph"?, "styles": {key: number or null}}.
  nlohmann::ordered_json toJson() const;
  // Numbers of either kind read as reals; absent or null values are absent. Throws TuningJsonError.
  static MoraParameter fromJson(const nlohmann::ordered_json& json);

 private:
  std::optional<double> volume_;
  std::optional<double> speed_;
  std::optional<double> pitch_;
  std::optional<double> emph_;
  StyleWeightMap styles_;
};

}  // namespace tavrin
