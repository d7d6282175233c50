#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tavrin {

// The voices fused into a character's voice and the voice whose pitch leads: the character's own voice
// key or the first fused key. Every operation uses the first fused key only; the system never sets more.
class Fusion {
 public:
  Fusion() = default;
  Fusion(std::vector<std::string> additionalNameList, std::string pitchBase)
      : additionalNameList_(std::move(additionalNameList)), pitchBase_(std::move(pitchBase)) {}

  const std::vector<std::string>& additionalNameList() const { return additionalNameList_; }
  const std::string& pitchBase() const { return pitchBase_; }

  bool operator==(const Fusion&) const = default;

  // {"additional", "pitchBase"}.
  nlohmann::ordered_json toJson() const;
  // Every key optional; throws CharacterFormatError for a wrong kind.
  static Fusion fromJson(const nlohmann::ordered_json& json);

 private:
  std::vector<std::string> additionalNameList_;
  std::string pitchBase_;
};

}  // namespace tavrin
