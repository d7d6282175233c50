#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "voice/color_text.h"

namespace tavrin {

// One speaking style that a voice offers. `name` is the key of the style's weight in tuning data and
// characters; `color` is an AARRGGBB colour text.
class StyleDefinition {
 public:
  StyleDefinition() = default;
  StyleDefinition(std::string name, std::string displayName, std::string color)
      : name_(std::move(name)), displayName_(std::move(displayName)), color_{std::move(color)} {}

  const std::string& name() const { return name_; }
  const std::string& displayName() const { return displayName_; }
  const std::string& color() const { return color_.text; }

  StyleDefinition withName(std::string value) const;
  StyleDefinition withDisplayName(std::string value) const;
  StyleDefinition withColor(std::string value) const;

  bool operator==(const StyleDefinition&) const = default;

  // {"Name", "DisplayName", "Color": {"R","G","B","A"}}.
  nlohmann::ordered_json toJson() const;
  // All three keys are required; throws std::runtime_error otherwise.
  static StyleDefinition fromJson(const nlohmann::ordered_json& json);

 private:
  std::string name_;
  std::string displayName_;
  ColorText color_;
};

}  // namespace tavrin
