#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/marker_type.h"

namespace tavrin {

// The kind of a marker in the engine-neutral synthesis records; same values, same order as the
// binding's MarkerType, converted by position.
enum class SynthesizedMarkerType { bookmark, lipsync, accent, phrase };

namespace SynthesizedMarkerTypeFunc {
SynthesizedMarkerType fromMorvek(MarkerType type);
// "bookmark", "lipsync", "accent", "phrase".
std::string_view name(SynthesizedMarkerType type);
std::optional<SynthesizedMarkerType> fromName(std::string_view text);
// "MarkerType.bookmark", as the records' text forms write it.
inline std::string toString(SynthesizedMarkerType type) { return "MarkerType." + std::string(name(type)); }
}  // namespace SynthesizedMarkerTypeFunc

}  // namespace tavrin
