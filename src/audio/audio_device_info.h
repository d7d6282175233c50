#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tavrin {

// One usable output device as the audio worker lists it, or the saved device of the settings
// (then only index and name are known). The name "不明なスピーカーデバイス" marks a record that
// names no real device.
class AudioDeviceInfo {
 public:
  static constexpr const char* kUnknownDeviceName = "不明なスピーカーデバイス";

  AudioDeviceInfo() = default;
  AudioDeviceInfo(int index, std::string name, int maxChannels = -1, double defaultSampleRate = -1.0,
                  std::string hostApi = {});

  int index() const { return index_; }
  const std::string& name() const { return name_; }
  int maxChannels() const { return maxChannels_; }
  double defaultSampleRate() const { return defaultSampleRate_; }
  const std::string& hostApi() const { return hostApi_; }

  AudioDeviceInfo withIndex(int index) const;
  AudioDeviceInfo withName(std::string name) const;

  // Keys "index", "name", "maxChannels", "defaultSampleRate", "hostApi", in this order.
  nlohmann::ordered_json toJson() const;
  // A missing or null key takes its default (-1, the unknown name, -1, -1.0, ""); any number is
  // accepted as sample rate; a value of another type throws nlohmann::json::exception.
  static AudioDeviceInfo fromJson(const nlohmann::ordered_json& json);

  std::string toString() const;

  bool operator==(const AudioDeviceInfo&) const = default;

 private:
  int index_ = -1;
  std::string name_ = kUnknownDeviceName;
  int maxChannels_ = -1;
  double defaultSampleRate_ = -1.0;
  std::string hostApi_;
};

}  // namespace tavrin

template <>
struct std::hash<tavrin::AudioDeviceInfo> {
  std::size_t operator()(const tavrin::AudioDeviceInfo& info) const noexcept;
};
