/*
 * Maps the two prosody levels to fixed texts and back, matching the exact lower-case spelling and
 * giving nothing for any other input.
 */
#include "engine/internal/morvek/merge_prosody_level.h"

namespace tavrin {

std::string MergeProsodyLevelFunc::name(MergeProsodyLevel level) {
  return level == MergeProsodyLevel::level1 ? "level1" : "level2";
}

std::optional<MergeProsodyLevel> MergeProsodyLevelFunc::fromName(std::string_view text) {
  if (text == "level1") return MergeProsodyLevel::level1;
  if (text == "level2") return MergeProsodyLevel::level2;
  return std::nullopt;
}

}  // namespace tavrin
