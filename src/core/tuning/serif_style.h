#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tavrin {

// One style entry of the whole-line values: its display name (may be empty) and its weight, or the
// amount added to the weight when the slider parameter holds differences.
class SerifStyle {
 public:
  SerifStyle() = default;
  SerifStyle(std::string name, double value) : name_(std::move(name)), value_(value) {}

  const std::string& name() const { return name_; }
  double value() const { return value_; }

  SerifStyle withName(std::string name) const { return SerifStyle(std::move(name), value_); }
  SerifStyle withValue(double value) const { return SerifStyle(name_, value); }

  bool operator==(const SerifStyle&) const = default;
  std::size_t hash() const;
  std::string toString() const;

  // {"name", "value"}.
  nlohmann::ordered_json toJson() const;
  // "name" required; "value" any number, absent or null giving 0.0. Throws TuningJsonError.
  static SerifStyle fromJson(const nlohmann::ordered_json& json);

 private:
  std::string name_;
  double value_ = 0.0;
};

}  // namespace tavrin
