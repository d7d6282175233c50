#pragma once

#include <string_view>

namespace tavrin {

// The kinds of value that a revert tag returns to its default, in the order the tags are tested.
enum class RevertKind { volume, speed, pitch, emph, style };

// The revert-tag patterns "(?:VOLUME|Vol) (?:revert|REVERT)", "(?:RATE|Spd) (?:revert|REVERT)",
// "(?:PITCH|Pit) (?:revert|REVERT)", "(?:EMPH) (?:revert|REVERT)" and "(?:STYLE) (?:revert|REVERT)",
// matched anywhere in a tag. They are plain alternations, so a substring search is the same test.
struct RevertTagPatterns {
  static bool matches(RevertKind kind, std::string_view tag);
  // The first kind whose pattern the tag matches, tested in RevertKind order; false when none.
  static bool firstMatch(std::string_view tag, RevertKind* kind);
};

}  // namespace tavrin
