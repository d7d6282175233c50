#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tavrin {

// One phoneme of synthesised speech and where it starts: a sample index at the audio's own rate
// and the same moment in milliseconds from the start of the unit.
struct LipSyncMarker {
  std::string phoneme;
  std::int64_t audioSamplePos = 0;
  double startMsec = 0.0;

  bool operator==(const LipSyncMarker&) const = default;
  std::size_t hash() const;
  // "LipSyncMarker(phoneme: a, audioSamplePos: 10, startMsec: 0.5)".
  std::string toString() const;

  // {"phoneme","audioSamplePos","startMsec"}.
  nlohmann::ordered_json toJson() const;
  // All three keys are required; "startMsec" may be an integer. Throws std::invalid_argument.
  static LipSyncMarker fromJson(const nlohmann::ordered_json& json);
  static nlohmann::ordered_json toJsonList(const std::vector<LipSyncMarker>& markers);
  static std::vector<LipSyncMarker> fromJsonList(const nlohmann::ordered_json& list);
};

}  // namespace tavrin
