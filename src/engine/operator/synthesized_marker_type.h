#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/morvek/marker_type.h"

namespace tavrin {

// The kind of a marker in the engine-neutral synthesis records; same values, same order as the
// binding's MarkerType, converted by position.
enum class SynthesizedMarkerType { bookmark, lipsync, accent, phrase };

struct SynthesizedMarkerTypeFunc {
  static SynthesizedMarkerType fromMorvek(MarkerType type);
  // "bookmark", "lipsync", "accent", "phrase".
  static std::string_view name(SynthesizedMarkerType type);
  static std::optional<SynthesizedMarkerType> fromName(std::string_view text);
  // "MarkerType.bookmark", as the records' text forms write it.
  static std::string toString(SynthesizedMarkerType type) { return "MarkerType." + std::string(name(type)); }
};

}  // namespace tavrin
