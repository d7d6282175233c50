#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/semantic_version.h"

namespace tavrin {

// A union of version ranges, parsed from constraint texts: "any", an exact version, comparisons
// (">=1.0.0", ">1.0.0", "<=2.0.0", "<2.0.0", several separated by spaces meaning all of them)
// and caret ranges ("^1.2.3" is >=1.2.3 <2.0.0; "^0.2.3" is >=0.2.3 <0.3.0).
class VersionConstraint {
 public:
  // Fails with an ArgumentError when the text is not a constraint.
  static VersionConstraint parse(const std::string& text);
  static VersionConstraint unionOf(const std::vector<VersionConstraint>& constraints);

  bool allows(const SemanticVersion& version) const;

 private:
  struct Range {
    std::optional<SemanticVersion> min;
    bool includeMin = false;
    std::optional<SemanticVersion> max;
    bool includeMax = false;
    bool allows(const SemanticVersion& version) const;
  };
  std::vector<Range> ranges_;
};

}  // namespace tavrin
