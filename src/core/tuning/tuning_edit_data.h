#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/serif_slider_parameter.h"
#include "core/tuning/tuning_data.h"

namespace tavrin {

// What a text block or a dictionary register page edits: the tuning, whose per-mora values are
// differences from the whole-line values, and the whole-line values as differences from the
// character's own.
class TuningEditData {
 public:
  TuningEditData() = default;
  TuningEditData(TuningData internalTuning, SerifSliderParameter sliderParameter)
      : internalTuning_(std::move(internalTuning)), sliderParameter_(std::move(sliderParameter)) {}

  const TuningData& internalTuning() const { return internalTuning_; }
  const SerifSliderParameter& sliderParameter() const { return sliderParameter_; }

  TuningEditData withInternalTuning(TuningData internalTuning) const {
    return TuningEditData(std::move(internalTuning), sliderParameter_);
  }
  TuningEditData withSliderParameter(SerifSliderParameter sliderParameter) const {
    return TuningEditData(internalTuning_, std::move(sliderParameter));
  }

  bool operator==(const TuningEditData&) const = default;
  std::size_t hash() const;
  std::string toString() const;

  // {"internalTuning": the reduced tuning form, "sliderParameter": ...}. There is no reader.
  nlohmann::ordered_json toJson() const;

 private:
  TuningData internalTuning_;
  SerifSliderParameter sliderParameter_;
};

}  // namespace tavrin
