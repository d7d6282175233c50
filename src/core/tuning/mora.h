#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/mora_parameter.h"
#include "core/tuning/tuning_enums.h"

namespace tavrin {

// One mora: its katakana (one kana, or a kana with small kana after it), devoicing and values.
class Mora {
 public:
  Mora() = default;
  explicit Mora(std::string mora, DevoiceTypeEnum devoice = DevoiceTypeEnum::auto_, MoraParameter parameter = {})
      : mora_(std::move(mora)), devoice_(devoice), parameter_(std::move(parameter)) {}

  const std::string& mora() const { return mora_; }
  DevoiceTypeEnum devoice() const { return devoice_; }
  const MoraParameter& parameter() const { return parameter_; }

  Mora withMora(std::string mora) const;
  Mora withDevoice(DevoiceTypeEnum devoice) const;
  Mora withParameter(MoraParameter parameter) const;

  bool operator==(const Mora&) const = default;
  std::size_t hash() const;
  std::string toString() const;

  // {"mora": text, "parameter": object}; devoicing is not stored.
  nlohmann::ordered_json toJson() const;
  // "mora" required; "parameter" absent or null gives the empty parameter; devoicing is auto.
  static Mora fromJson(const nlohmann::ordered_json& json);

 private:
  std::string mora_;
  DevoiceTypeEnum devoice_ = DevoiceTypeEnum::auto_;
  MoraParameter parameter_;
};

}  // namespace tavrin
