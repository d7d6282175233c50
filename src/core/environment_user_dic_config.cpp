#include "core/environment_user_dic_config.h"

#include "core/app_error.h"
#include "core/text/string_split.h"
#include "core/utility.h"

namespace tavrin {

namespace {
const char* const kUnsupportedUserDic = "非サポートのユーザー辞書です。";
}

EnvironmentUserDicConfig EnvironmentUserDicConfig::fromString(const std::string& text) {
  EnvironmentUserDicConfig config;
  if (text.empty()) return config;
  const auto parts = StringSplit::split(text, ':');
  if (parts.size() > 4) throw ArgumentError(text + "の指定値が不正です。");
  config.defaultFileName_ = parts[0];
  if (parts.size() == 1) {
    const auto dot = config.defaultFileName_.rfind('.');
    config.extensionList_ = {dot == std::string::npos ? config.defaultFileName_
                                                      : config.defaultFileName_.substr(dot + 1)};
  } else {
    config.extensionList_ = StringSplit::split(parts[1], ',');
  }
  if (parts.size() >= 3) config.version_ = parts[2];
  if (parts.size() == 4) config.supportedVersionList_ = StringSplit::split(parts[3], ',');
  config.enabled_ = true;
  return config;
}

const std::string& EnvironmentUserDicConfig::defaultFileName() const {
  if (defaultFileName_.empty()) throw UnsupportedError(kUnsupportedUserDic);
  return defaultFileName_;
}

const std::vector<std::string>& EnvironmentUserDicConfig::extensionList() const {
  if (extensionList_.empty()) throw UnsupportedError(kUnsupportedUserDic);
  return extensionList_;
}

bool EnvironmentUserDicConfig::isSupportedVersion(const std::string& version) const {
  if (supportedVersionList_.empty()) throw UnsupportedError("非サポートです。");
  return Utility::confirmSupportedVersion(supportedVersionList_, Utility::convertVersionTo3Digit(version));
}

}  // namespace tavrin
