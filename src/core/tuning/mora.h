#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/mora_parameter.h"
#include "core/tuning/tuning_enums.h"

namespace tavrin {

// One mora: its katakana (one kana, or a kana with small kana after it), devoicing and values.
//
// A project holds tens of moras per block, most of them without values: the values are kept apart,
// shared between copies and not held at all when empty, and the kana is held once for the whole
// process when it is one of the common ones, so a mora is a few pointers.
class Mora {
 public:
  Mora();
  // Copied, never moved: a moved-from mora would lose the kana it shows.
  Mora(const Mora&) = default;
  Mora& operator=(const Mora&) = default;
  explicit Mora(std::string_view mora, DevoiceTypeEnum devoice = DevoiceTypeEnum::auto_, MoraParameter parameter = {});

  const std::string& mora() const { return *mora_; }
  DevoiceTypeEnum devoice() const { return devoice_; }
  const MoraParameter& parameter() const { return parameter_ ? *parameter_ : emptyParameter(); }

  Mora withMora(std::string_view mora) const;
  Mora withDevoice(DevoiceTypeEnum devoice) const;
  Mora withParameter(MoraParameter parameter) const;
  // This mora with the values of `other`, which the two then share.
  Mora withParameterOf(const Mora& other) const;

  bool operator==(const Mora& other) const {
    return (mora_ == other.mora_ || *mora_ == *other.mora_) && devoice_ == other.devoice_ &&
           (parameter_ == other.parameter_ || parameter() == other.parameter());
  }
  std::size_t hash() const;
  std::string toString() const;

  // {"mora": text, "parameter": object}; devoicing is not stored.
  nlohmann::ordered_json toJson() const;
  // "mora" required; "parameter" absent or null gives the empty parameter; devoicing is auto.
  static Mora fromJson(const nlohmann::ordered_json& json);

 private:
  // A kana outside the common ones, held with the values of the mora that has it.
  struct Held;

  struct Shared {};
  Mora(Shared, std::string_view mora, DevoiceTypeEnum devoice, std::shared_ptr<const MoraParameter> parameter);
  // Null for the empty parameter.
  static std::shared_ptr<const MoraParameter> share(MoraParameter parameter);
  static const MoraParameter& emptyParameter();
  // The values of `mora` to share, null when they are empty.
  static std::shared_ptr<const MoraParameter> valuesOf(const Mora& mora);

  // Into the table of common kana, or into the Held that `parameter_` keeps alive.
  const std::string* mora_;
  // Null for the empty parameter, unless it keeps a Held alive.
  std::shared_ptr<const MoraParameter> parameter_;
  DevoiceTypeEnum devoice_ = DevoiceTypeEnum::auto_;
};

}  // namespace tavrin
