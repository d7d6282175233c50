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
  std::string talkerId;
  std::vector<std::uint8_t> audioRawData;
  std::vector<MarkerEventInfo> markerList;
  std::vector<LipSyncMarker> lipSyncList;

  MorvekSynthesisData withTalkerId(std::string v) const { auto c = *this; c.talkerId = std::move(v); return c; }
  MorvekSynthesisData withAudioRawData(std::vector<std::uint8_t> v) const { auto c = *this; c.audioRawData = std::move(v); return c; }
  MorvekSynthesisData withMarkerList(std::vector<MarkerEventInfo> v) const { auto c = *this; c.markerList = std::move(v); return c; }
  MorvekSynthesisData withLipSyncList(std::vector<LipSyncMarker> v) const { auto c = *this; c.lipSyncList = std::move(v); return c; }

  bool operator==(const MorvekSynthesisData&) const = default;
  std::size_t hash() const;
  std::string toString() const;

  // {"talkerId","audioRawData","markerList","lipSyncList"}; audio as an array of byte values.
  nlohmann::ordered_json toJson() const;
  // "talkerId" is required; a missing list reads as empty. Throws std::invalid_argument.
  static MorvekSynthesisData fromJson(const nlohmann::ordered_json& json);
};

}  // namespace tavrin
