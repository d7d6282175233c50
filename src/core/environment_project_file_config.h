#pragma once

#include <string>

namespace tavrin {

// The project file extension this build uses, without the dot.
class EnvironmentProjectFileConfig {
 public:
  EnvironmentProjectFileConfig() = default;

  // Fails with an ArgumentError "<text>の指定値が不正です。" when the text has a ":".
  static EnvironmentProjectFileConfig fromString(const std::string& text);

  bool enabled() const { return enabled_; }
  const std::string& extension() const { return extension_; }

  bool operator==(const EnvironmentProjectFileConfig&) const = default;

 private:
  bool enabled_ = false;
  std::string extension_;
};

}  // namespace tavrin
