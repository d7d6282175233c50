#include "engine/operator/synthesized_marker_type.h"

#include <array>

namespace tavrin {

namespace {
constexpr std::array<std::string_view, 4> kMarkerNames{"bookmark", "lipsync", "accent", "phrase"};
}

SynthesizedMarkerType SynthesizedMarkerTypeFunc::fromMorvek(MarkerType type) {
  return static_cast<SynthesizedMarkerType>(MarkerTypeFunc::engineNumber(type));
}

std::string_view SynthesizedMarkerTypeFunc::name(SynthesizedMarkerType type) {
  return kMarkerNames.at(static_cast<std::size_t>(type));
}

std::optional<SynthesizedMarkerType> SynthesizedMarkerTypeFunc::fromName(std::string_view text) {
  for (std::size_t i = 0; i < kMarkerNames.size(); ++i) {
    if (kMarkerNames[i] == text) return static_cast<SynthesizedMarkerType>(i);
  }
  return std::nullopt;
}

}  // namespace tavrin
