#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "voice/character/voice_style_component.h"

namespace tavrin {

// One style weight of a character. `id` is the style's name as its voice defines it and keys the style
// everywhere; `name` is the display name, never stored: it is filled in from the voice's style
// definitions when characters are listed or fused.
class VoiceStyle {
 public:
  VoiceStyle() = default;
  VoiceStyle(std::string name, std::string id, VoiceStyleComponent components, double value)
      : name_(std::move(name)), id_(std::move(id)), components_(std::move(components)), value_(value) {}

  const std::string& name() const { return name_; }
  const std::string& id() const { return id_; }
  const VoiceStyleComponent& components() const { return components_; }
  double value() const { return value_; }

  VoiceStyle withName(std::string value) const { return VoiceStyle(std::move(value), id_, components_, value_); }
  VoiceStyle withValue(double value) const { return VoiceStyle(name_, id_, components_, value); }

  bool operator==(const VoiceStyle&) const = default;

  // {"id", "components", "value"}; the display name is not written.
  nlohmann::ordered_json toJson() const;
  // Every key optional; the display name is empty. Throws CharacterFormatError for a wrong kind.
  static VoiceStyle fromJson(const nlohmann::ordered_json& json);

 private:
  std::string name_;
  std::string id_;
  VoiceStyleComponent components_;
  double value_ = 0.0;
};

}  // namespace tavrin
