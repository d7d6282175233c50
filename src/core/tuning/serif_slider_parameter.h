#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/tuning/insertion_ordered_map.h"
#include "core/tuning/serif_style.h"

namespace tavrin {

// Styles by style id, in insertion order (the order in which they are shown and written).
using SerifStyleMap = InsertionOrderedMap<SerifStyle>;

// The whole-line values of a spoken line. The same record holds absolute values (a character's own,
// or what a block is finally spoken with) and differences (what a block adds to its character); the
// default is the empty difference (all 0.0, no styles).
class SerifSliderParameter {
 public:
  SerifSliderParameter() = default;
  SerifSliderParameter(double volume, double speed, double pitch, double emph, SerifStyleMap styles = {})
      : volume_(volume), speed_(speed), pitch_(pitch), emph_(emph), styles_(std::move(styles)) {}

  double volume() const { return volume_; }
  double speed() const { return speed_; }
  double pitch() const { return pitch_; }
  double emph() const { return emph_; }
  const SerifStyleMap& styles() const { return styles_; }

  SerifSliderParameter withVolume(double volume) const;
  SerifSliderParameter withSpeed(double speed) const;
  SerifSliderParameter withPitch(double pitch) const;
  SerifSliderParameter withEmph(double emph) const;
  SerifSliderParameter withStyles(SerifStyleMap styles) const;

  bool operator==(const SerifSliderParameter&) const = default;
  std::size_t hash() const;
  std::string toString() const;

  // {"volume", "speed", "pitch", "emph", "styles": {id: {"name", "value"}}}, styles in map order.
  nlohmann::ordered_json toJson() const;
  // Each value any number, absent or null giving 0.0; "styles" absent or null giving none.
  // Throws TuningJsonError on a wrong kind.
  static SerifSliderParameter fromJson(const nlohmann::ordered_json& json);

 private:
  double volume_ = 0.0;
  double speed_ = 0.0;
  double pitch_ = 0.0;
  double emph_ = 0.0;
  SerifStyleMap styles_;
};

}  // namespace tavrin
