#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/marker_event_info.h"
#include "engine/operator/lip_sync_marker.h"
#include "engine/operator/marker_info.h"

namespace tavrin {

// The audio of one synthesised unit (16-bit signed little-endian mono PCM at `sampleRate`) with
// its phoneme marks and its bookmark, accent and phrase markers.
struct SynthesizedData {
  std::vector<std::uint8_t> audioRawData;
  int sampleRate = 0;
  std::vector<LipSyncMarker> lipSyncMarkerList;
  std::vector<MarkerInfo> markerList;

  // Keeps every marker that is not a lip-sync one, in order; the phoneme marks come only from
  // `lipSyncMarkers`.
  static SynthesizedData fromMorvek(std::vector<std::uint8_t> audio, std::vector<LipSyncMarker> lipSyncMarkers,
                                    const std::vector<MarkerEventInfo>& markers, int sampleRate);

  bool operator==(const SynthesizedData&) const = default;
  std::size_t hash() const;
  std::string toString() const;

  nlohmann::ordered_json toJson() const;
  // Every key required. Throws std::invalid_argument.
  static SynthesizedData fromJson(const nlohmann::ordered_json& json);
};

}  // namespace tavrin
