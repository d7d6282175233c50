#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/mora_parameter.h"
#include "core/tuning/tuning_enums.h"

namespace tavrin {

// One mora: its katakana (one kana, or a kana with small kana after it), devoicing and values.
//
// A project holds tens of moras per block, most of them without values: the values are kept apart,
// shared between copies and not held at all when empty, so a mora is little more than its kana.
class Mora {
 public:
  Mora() = default;
  explicit Mora(std::string mora, DevoiceTypeEnum devoice = DevoiceTypeEnum::auto_, MoraParameter parameter = {})
      : mora_(std::move(mora)), parameter_(share(std::move(parameter))), devoice_(devoice) {}

  const std::string& mora() const { return mora_; }
  DevoiceTypeEnum devoice() const { return devoice_; }
  const MoraParameter& parameter() const { return parameter_ ? *parameter_ : emptyParameter(); }

  Mora withMora(std::string mora) const;
  Mora withDevoice(DevoiceTypeEnum devoice) const;
  Mora withParameter(MoraParameter parameter) const;
  // This mora with the values of `other`, which the two then share.
  Mora withParameterOf(const Mora& other) const;

  bool operator==(const Mora& other) const {
    return mora_ == other.mora_ && devoice_ == other.devoice_ &&
           (parameter_ == other.parameter_ || parameter() == other.parameter());
  }
  std::size_t hash() const;
  std::string toString() const;

  // {"mora": text, "parameter": object}; devoicing is not stored.
  nlohmann::ordered_json toJson() const;
  // "mora" required; "parameter" absent or null gives the empty parameter; devoicing is auto.
  static Mora fromJson(const nlohmann::ordered_json& json);

 private:
  // Null for the empty parameter.
  static std::shared_ptr<const MoraParameter> share(MoraParameter parameter);
  static const MoraParameter& emptyParameter();

  std::string mora_;
  std::shared_ptr<const MoraParameter> parameter_;
  DevoiceTypeEnum devoice_ = DevoiceTypeEnum::auto_;
};

}  // namespace tavrin
