#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// Which voice of a fused pair gives the prosody of a merged voice dictionary; the values are the
// engine's numbers.
enum class MergeProsodyLevel : std::int32_t {
  level1 = 0,
  level2 = 1,
};

namespace MergeProsodyLevelFunc {
inline std::int32_t engineNumber(MergeProsodyLevel level) { return static_cast<std::int32_t>(level); }
std::string name(MergeProsodyLevel level);
// "level1" or "level2"; anything else gives nothing.
std::optional<MergeProsodyLevel> fromName(std::string_view text);
inline std::string toString(MergeProsodyLevel level) { return "MergeProsodyLevel." + name(level); }
}  // namespace MergeProsodyLevelFunc

}  // namespace tavrin
