#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/marker_event_info.h"
#include "engine/operator/lip_sync_marker.h"

namespace tavrin {

// One chunk of a synthesis as it leaves the engine worker: the request's id, 16-bit signed
// little-endian mono PCM at the request's rate, every engine marker delivered with it and the
// lip-sync marks derived from them.
struct MorvekSynthesisData {
  // Every member has a default initializer, so a designated initializer may leave any of them out.
  std::string talkerId{};
  std::vector<std::uint8_t> audioRawData{};
  std::vector<MarkerEventInfo> markerList{};
  std::vector<LipSyncMarker> lipSyncList{};

  bool operator==(const MorvekSynthesisData&) const = default;
  std::size_t hash() const;
  std::string toString() const;

  // {"talkerId","audioRawData","markerList","lipSyncList"}; audio as an array of byte values.
  nlohmann::ordered_json toJson() const;
  // "talkerId" is required; a missing list reads as empty. Throws std::invalid_argument.
  static MorvekSynthesisData fromJson(const nlohmann::ordered_json& json);
};

}  // namespace tavrin
