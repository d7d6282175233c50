#include "audio/audio_device_info.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "core/json/json_field.h"

namespace tavrin {

namespace {

// Whole numbers keep one decimal, as sample rates are shown elsewhere ("48000.0").
std::string realText(double value) {
  std::ostringstream out;
  out.precision(17);
  out << value;
  std::string text = out.str();
  if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

AudioDeviceInfo::AudioDeviceInfo(int index, std::string name, int maxChannels, double defaultSampleRate,
                                 std::string hostApi)
    : index_(index),
      name_(std::move(name)),
      maxChannels_(maxChannels),
      defaultSampleRate_(defaultSampleRate),
      hostApi_(std::move(hostApi)) {}

AudioDeviceInfo AudioDeviceInfo::withIndex(int index) const {
  AudioDeviceInfo copy = *this;
  copy.index_ = index;
  return copy;
}

AudioDeviceInfo AudioDeviceInfo::withName(std::string name) const {
  AudioDeviceInfo copy = *this;
  copy.name_ = std::move(name);
  return copy;
}

nlohmann::ordered_json AudioDeviceInfo::toJson() const {
  nlohmann::ordered_json json;
  json["index"] = index_;
  json["name"] = name_;
  json["maxChannels"] = maxChannels_;
  json["defaultSampleRate"] = defaultSampleRate_;
  json["hostApi"] = hostApi_;
  return json;
}

AudioDeviceInfo AudioDeviceInfo::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "AudioDeviceInfo");
  return AudioDeviceInfo(JsonField::integer(json, "index", -1), JsonField::text(json, "name", kUnknownDeviceName),
                         JsonField::integer(json, "maxChannels", -1), JsonField::real(json, "defaultSampleRate", -1.0),
                         JsonField::text(json, "hostApi"));
}

std::string AudioDeviceInfo::toString() const {
  return "AudioDeviceInfo(index: " + std::to_string(index_) + ", name: " + name_ +
         ", maxChannels: " + std::to_string(maxChannels_) + ", defaultSampleRate: " + realText(defaultSampleRate_) +
         ", hostApi: " + hostApi_ + ")";
}

}  // namespace tavrin

std::size_t std::hash<tavrin::AudioDeviceInfo>::operator()(const tavrin::AudioDeviceInfo& info) const noexcept {
  std::size_t seed = std::hash<int>{}(info.index());
  auto mix = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
  mix(std::hash<std::string>{}(info.name()));
  mix(std::hash<int>{}(info.maxChannels()));
  mix(std::hash<double>{}(info.defaultSampleRate()));
  mix(std::hash<std::string>{}(info.hostApi()));
  return seed;
}
