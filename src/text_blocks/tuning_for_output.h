#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/serif_slider_parameter.h"
#include "core/tuning/tuning_data.h"

namespace tavrin {

// A block's tuning as the project file stores it: `slider` holds absolute whole-line values
// (character plus block) when the block's intermediate language could be made, else the block's own
// differences; `diffDetail` holds the per-mora differences.
struct TuningForOutput {
  SerifSliderParameter slider;
  TuningData diffDetail;

  TuningForOutput withSlider(SerifSliderParameter value) const { return {std::move(value), diffDetail}; }
  TuningForOutput withDiffDetail(TuningData value) const { return {slider, std::move(value)}; }

  bool operator==(const TuningForOutput&) const = default;

  // {"slider", "diffDetail"}.
  nlohmann::ordered_json toJson() const;
  // Either key absent or null gives its default. Throws TextBlockFormatError on a wrong kind.
  static TuningForOutput fromJson(const nlohmann::ordered_json& json);
};

}  // namespace tavrin
