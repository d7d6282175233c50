#pragma once

#include <optional>

namespace tavrin {

// The vertical filled-difference slider, top to bottom: a 16-pixel zone that sets the maximum,
// the track (height - 32), and a 16-pixel zone that sets the minimum. Positions on the track are
// measured from its top. Values are never rounded here.
class FilledDiffSliderGeometry {
 public:
  static constexpr double endZone = 16;
  static constexpr double thumbSize = 16;
  static constexpr double width = 84;
  static constexpr double barWidth = 12;

  FilledDiffSliderGeometry(double height, double min, double max) : height_(height), min_(min), max_(max) {}

  double trackHeight() const;

  // The share of the range that `value` covers, 0 at min and 1 at max.
  double fraction(double value) const;
  // Vertical alignment of the thumb: +1 at min (bottom), -1 at max (top).
  double valueToAlignPosition(double value) const;
  // The thumb's place on the track.
  double valueToLocalPosition(double value) const;
  // A place on the track to a value, held in [min, max].
  double localPositionToValue(double trackY) const;

  // The value a press at `y` (from the slider's top) sets: max in the top zone, min in the
  // bottom zone, the place on the track otherwise.
  double pressValue(double y) const;
  // Whether a press at `y` hits the thumb, which starts a drag instead of a jump.
  bool hitsThumb(double y, double value) const;

  // The filled bar from the base to the value, in slider coordinates (top < bottom).
  struct Bar {
    double top;
    double bottom;
    bool operator==(const Bar&) const = default;
  };
  Bar rangeBar(double value, double base) const;

 private:
  double height_;
  double min_;
  double max_;
};

// A thumb drag: the drag position starts at the thumb and follows the pointer's movement without
// being held in range, so after an overshoot the pointer must come back before the value moves.
class FilledDiffSliderDrag {
 public:
  FilledDiffSliderDrag(const FilledDiffSliderGeometry& geometry, double value)
      : geometry_(geometry), offset_(geometry.valueToLocalPosition(value)) {}

  // The value after the pointer moved by `deltaY`.
  double update(double deltaY) {
    offset_ += deltaY;
    return geometry_.localPositionToValue(offset_);
  }

 private:
  FilledDiffSliderGeometry geometry_;
  double offset_;
};

}  // namespace tavrin
