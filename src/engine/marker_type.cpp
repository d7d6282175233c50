/*
 * Converts a marker kind between engine number, enum value and text through one name table.
 */
#include "engine/marker_type.h"

#include <array>

namespace tavrin {

namespace {

// The order must follow the MarkerType values, because name() indexes by value and fromName()
// casts the index back: accent is 2 and sits at index 2.
constexpr std::array<std::string_view, 4> kNames{"bookmark", "lipsync", "accent", "phrase"};
constexpr std::string_view kPrefix = "MarkerType.";

}  // namespace

std::optional<MarkerType> MarkerTypeFunc::fromEngineNumber(std::int32_t number) {
  if (number < 0 || number >= static_cast<std::int32_t>(kNames.size())) return std::nullopt;
  return static_cast<MarkerType>(number);
}

std::string MarkerTypeFunc::name(MarkerType type) { return std::string(kNames.at(static_cast<std::size_t>(type))); }

std::optional<MarkerType> MarkerTypeFunc::fromName(std::string_view text) {
  // The prefix is removed once only, so "MarkerType.MarkerType.accent" matches no name.
  if (text.starts_with(kPrefix)) text.remove_prefix(kPrefix.size());
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == text) return static_cast<MarkerType>(i);
  }
  return std::nullopt;
}

}  // namespace tavrin
