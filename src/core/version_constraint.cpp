/*
 * Parses version constraint texts into ranges and tests versions against them. The words of one
 * text are intersected into a single range; a union collects the ranges of several constraints,
 * and a version passes when at least one range admits it.
 */
#include "core/version_constraint.h"

#include <sstream>

#include "core/app_error.h"

namespace tavrin {

// An absent bound leaves that side open. An inclusive bound rejects only versions beyond it, an
// exclusive one also the bound itself.
bool VersionConstraint::Range::allows(const SemanticVersion& version) const {
  if (min && (includeMin ? version < *min : version <= *min)) return false;
  if (max && (includeMax ? version > *max : version >= *max)) return false;
  return true;
}

VersionConstraint VersionConstraint::parse(const std::string& text) {
  std::istringstream words(text);
  std::string word;
  Range range;
  bool any = false;
  while (words >> word) {
    // Tells a text without words, which throws below, from "any", which adds no bound and leaves
    // the range open.
    any = true;
    if (word == "any") continue;
    Range next;
    auto version = [&](std::size_t prefix) {
      try {
        return SemanticVersion::parse(word.substr(prefix));
      } catch (const ArgumentError&) {
        // Rethrows with the whole constraint text, so the message shows more than the failing
        // word.
        throw ArgumentError("Could not parse version constraint \"" + text + "\".");
      }
    };
    if (word.starts_with("^")) {
      const auto v = version(1);
      next.min = v;
      next.includeMin = true;
      // The upper bound is exclusive: "^1.2.3" ends before 2.0.0, and "^0.3.1" before 0.4.0.
      next.max = v.major() > 0 ? SemanticVersion(v.major() + 1, 0, 0) : SemanticVersion(0, v.minor() + 1, 0);
    } else if (word.starts_with(">=")) {
      // The two-character operators must be tested before ">" and "<", which would match them too
      // and leave "=" in the version text.
      next.min = version(2);
      next.includeMin = true;
    } else if (word.starts_with("<=")) {
      next.max = version(2);
      next.includeMax = true;
    } else if (word.starts_with(">")) {
      next.min = version(1);
    } else if (word.starts_with("<")) {
      next.max = version(1);
    } else {
      const auto v = version(0);
      // A bare version becomes a range whose two inclusive ends coincide.
      next.min = next.max = v;
      next.includeMin = next.includeMax = true;
    }
    // Intersect with what came before.
    if (next.min && (!range.min || *next.min > *range.min || (*next.min == *range.min && !next.includeMin))) {
      range.min = next.min;
      range.includeMin = next.includeMin;
    }
    // The lower maximum wins, and on a tie the exclusive one. "^1.2.0 <1.5.0" first sets 2.0.0,
    // then narrows it to 1.5.0. Contradictory words raise no error; their range simply admits
    // nothing.
    if (next.max && (!range.max || *next.max < *range.max || (*next.max == *range.max && !next.includeMax))) {
      range.max = next.max;
      range.includeMax = next.includeMax;
    }
  }
  if (!any) throw ArgumentError("Could not parse version constraint \"" + text + "\".");
  VersionConstraint constraint;
  constraint.ranges_.push_back(range);
  return constraint;
}

VersionConstraint VersionConstraint::unionOf(const std::vector<VersionConstraint>& constraints) {
  VersionConstraint result;
  // Ranges are appended unmerged, since overlaps do not change the answer. No constraints give no
  // ranges, which allows no version.
  for (const auto& c : constraints) result.ranges_.insert(result.ranges_.end(), c.ranges_.begin(), c.ranges_.end());
  return result;
}

bool VersionConstraint::allows(const SemanticVersion& version) const {
  for (const auto& range : ranges_) {
    if (range.allows(version)) return true;
  }
  return false;
}

}  // namespace tavrin
