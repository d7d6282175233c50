#include "controls/filled_diff_slider_geometry.h"

#include <algorithm>
#include <cmath>

namespace tavrin {

double FilledDiffSliderGeometry::trackHeight() const { return std::max(0.0, height_ - 2 * endZone); }

double FilledDiffSliderGeometry::fraction(double value) const { return (value - min_) / (max_ - min_); }

double FilledDiffSliderGeometry::valueToAlignPosition(double value) const { return 1 - 2 * fraction(value); }

double FilledDiffSliderGeometry::valueToLocalPosition(double value) const {
  return trackHeight() * (1 - fraction(value));
}

double FilledDiffSliderGeometry::localPositionToValue(double trackY) const {
  const double h = trackHeight();
  if (h <= 0) return min_;
  return std::clamp((1 - trackY / h) * (max_ - min_) + min_, min_, max_);
}

double FilledDiffSliderGeometry::pressValue(double y) const {
  if (y < endZone) return max_;
  if (y >= height_ - endZone) return min_;
  return localPositionToValue(y - endZone);
}

bool FilledDiffSliderGeometry::hitsThumb(double y, double value) const {
  // The thumb is centred on its place on the track.
  const double centre = endZone + valueToLocalPosition(value);
  return std::abs(y - centre) <= thumbSize / 2;
}

FilledDiffSliderGeometry::Bar FilledDiffSliderGeometry::rangeBar(double value, double base) const {
  const double h = trackHeight();
  auto place = [&](double v) { return endZone + h - std::clamp(fraction(v), 0.0, 1.0) * h; };
  const double a = place(value);
  const double b = place(base);
  return {std::min(a, b), std::max(a, b)};
}

}  // namespace tavrin
