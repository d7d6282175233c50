#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "audio/external_audio_item.h"

namespace tavrin {

// The content of an external audio settings file ("external_audio.json").
class ExternalAudioSettings {
 public:
  static constexpr const char* kVersion = "1.0";

  ExternalAudioSettings() = default;
  ExternalAudioSettings(std::string version, std::vector<ExternalAudioItem> externalAudioItems)
      : version_(std::move(version)), externalAudioItems_(std::move(externalAudioItems)) {}

  const std::string& version() const { return version_; }
  const std::vector<ExternalAudioItem>& externalAudioItems() const { return externalAudioItems_; }

  ExternalAudioSettings withVersion(std::string version) const;
  ExternalAudioSettings withExternalAudioItems(std::vector<ExternalAudioItem> items) const;

  // Keys "version", "externalAudioItems", in this order.
  nlohmann::ordered_json toJson() const;
  // Missing or null keys take their defaults ("1.0", no items); a value of another type throws
  // JsonFieldError.
  static ExternalAudioSettings fromJson(const nlohmann::ordered_json& json);

  std::string toString() const;

  bool operator==(const ExternalAudioSettings&) const = default;

 private:
  std::string version_ = kVersion;
  std::vector<ExternalAudioItem> externalAudioItems_;
};

namespace ExternalAudioSettingsFunc {

// Whether a file of this version is read: the version completed to three numbers ("1" is 1.0.0,
// "1.0" is 1.0.0) must lie in ^1.0.0. Throws ArgumentError for a version that does not parse.
bool isSupportedVersion(const std::string& version);

}  // namespace ExternalAudioSettingsFunc

}  // namespace tavrin
