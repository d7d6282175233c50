#include "audio/external_audio_settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/json/json_field.h"
#include "core/semantic_version.h"
#include "core/version_constraint.h"

namespace tavrin {

ExternalAudioSettings ExternalAudioSettings::withVersion(std::string version) const {
  ExternalAudioSettings copy = *this;
  copy.version_ = std::move(version);
  return copy;
}

ExternalAudioSettings ExternalAudioSettings::withExternalAudioItems(std::vector<ExternalAudioItem> items) const {
  ExternalAudioSettings copy = *this;
  copy.externalAudioItems_ = std::move(items);
  return copy;
}

nlohmann::ordered_json ExternalAudioSettings::toJson() const {
  auto items = nlohmann::ordered_json::array();
  for (const auto& item : externalAudioItems_) items.push_back(item.toJson());
  return {{"version", version_}, {"externalAudioItems", std::move(items)}};
}

ExternalAudioSettings ExternalAudioSettings::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "the external audio settings");
  ExternalAudioSettings settings;
  settings.version_ = JsonField::text(json, "version", settings.version_);
  for (const auto& item : JsonField::list(json, "externalAudioItems")) {
    settings.externalAudioItems_.push_back(ExternalAudioItem::fromJson(item));
  }
  return settings;
}

std::string ExternalAudioSettings::toString() const {
  std::string items = "[";
  for (std::size_t i = 0; i < externalAudioItems_.size(); ++i) {
    if (i > 0) items += ", ";
    items += externalAudioItems_[i].toString();
  }
  items += "]";
  return "ExternalAudioSettings(version: " + version_ + ", externalAudioItems: " + items + ")";
}

bool ExternalAudioSettingsFunc::isSupportedVersion(const std::string& version) {
  std::string completed = version;
  const auto dots = std::count(version.begin(), version.end(), '.');
  for (auto missing = dots; missing < 2; ++missing) completed += ".0";
  static const VersionConstraint supported = VersionConstraint::parse("^1.0.0");
  return supported.allows(SemanticVersion::parse(completed));
}

}  // namespace tavrin
