#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/marker_event_info.h"
#include "engine/operator/synthesized_marker_type.h"

namespace tavrin {

// One bookmark, accent or phrase marker of a synthesised unit, without the engine's phoneme
// details. audioSamplePos counts samples at the unit's rate.
struct MarkerInfo {
  SynthesizedMarkerType type = SynthesizedMarkerType::bookmark;
  std::int64_t audioSamplePos = 0;
  std::int64_t inputTextPos = 0;
  std::int64_t inputTextSize = 0;
  std::string bookmarkId;
  std::int64_t accentIndex = 0;
  std::int64_t phraseIndex = 0;

  static MarkerInfo fromMorvek(const MarkerEventInfo& event);

  bool operator==(const MarkerInfo&) const = default;
  std::size_t hash() const;
  std::string toString() const;

  nlohmann::ordered_json toJson() const;
  // Every key required with a value of its type. Throws std::invalid_argument.
  static MarkerInfo fromJson(const nlohmann::ordered_json& json);
};

}  // namespace tavrin
