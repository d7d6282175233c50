#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// The kind of an engine marker, in marker mode settings and in marker events; the values are
// the engine's numbers.
enum class MarkerType : std::int32_t {
  bookmark = 0,
  lipsync = 1,
  accent = 2,
  phrase = 3,
};

namespace MarkerTypeFunc {
inline std::int32_t engineNumber(MarkerType type) { return static_cast<std::int32_t>(type); }
// Nothing for a number outside 0 to 3.
std::optional<MarkerType> fromEngineNumber(std::int32_t number);
std::string name(MarkerType type);
// Reads "accent" or "MarkerType.accent"; any other text (other letter case too) gives nothing.
std::optional<MarkerType> fromName(std::string_view text);
inline std::string toString(MarkerType type) { return "MarkerType." + name(type); }
}  // namespace MarkerTypeFunc

}  // namespace tavrin
