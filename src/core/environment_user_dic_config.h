#pragma once

#include <string>
#include <vector>

namespace tavrin {

// One kind of user dictionary as this build configures it, parsed from a text of up to four
// parts separated by ":": default file name, extensions (","-separated), format version, and
// supported version constraints (","-separated). An empty text switches the kind off.
class EnvironmentUserDicConfig {
 public:
  EnvironmentUserDicConfig() = default;

  // Fails with an ArgumentError "<text>の指定値が不正です。" for more than four parts.
  static EnvironmentUserDicConfig fromString(const std::string& text);

  bool enabled() const { return enabled_; }

  // Fail with an UnsupportedError "非サポートのユーザー辞書です。" when empty (the kind is off).
  const std::string& defaultFileName() const;
  const std::vector<std::string>& extensionList() const;

  // The stored default file name, empty when the kind is off; read directly by the path accessors.
  const std::string& storedDefaultFileName() const { return defaultFileName_; }
  const std::string& version() const { return version_; }
  const std::vector<std::string>& supportedVersionList() const { return supportedVersionList_; }

  // Whether a file of `version` (padded to three numbers) can be read. Fails with an
  // UnsupportedError "非サポートです。" when no supported versions are configured.
  bool isSupportedVersion(const std::string& version) const;

  bool operator==(const EnvironmentUserDicConfig&) const = default;

 private:
  bool enabled_ = false;
  std::string defaultFileName_;
  std::vector<std::string> extensionList_;
  std::string version_;
  std::vector<std::string> supportedVersionList_;
};

}  // namespace tavrin
