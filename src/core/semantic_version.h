#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// A semantic version (major.minor.patch with optional pre-release and build parts). Ordering
// follows semantic versioning: a pre-release sorts before its release; build parts are ignored.
class SemanticVersion {
 public:
  SemanticVersion() = default;
  SemanticVersion(std::uint64_t major, std::uint64_t minor, std::uint64_t patch)
      : major_(major), minor_(minor), patch_(patch) {}

  // Fails with an ArgumentError for anything but "<n>.<n>.<n>[-pre][+build]".
  static SemanticVersion parse(const std::string& text);

  std::uint64_t major() const { return major_; }
  std::uint64_t minor() const { return minor_; }
  std::uint64_t patch() const { return patch_; }
  bool isPreRelease() const { return !preRelease_.empty(); }

  std::strong_ordering operator<=>(const SemanticVersion& other) const;
  bool operator==(const SemanticVersion& other) const { return (*this <=> other) == 0; }

 private:
  std::uint64_t major_ = 0;
  std::uint64_t minor_ = 0;
  std::uint64_t patch_ = 0;
  std::vector<std::string> preRelease_;
};

}  // namespace tavrin
