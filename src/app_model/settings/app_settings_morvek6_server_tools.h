#pragma once

#include <string>
#include <utility>

#include "app_model/settings/server_tools_download.h"
#include "app_model/settings/server_tools_upload.h"

namespace tavrin {

// Held in memory only and always at its defaults.
struct AppSettingsMorvek6ServerTools {
  ServerToolsUpload upload;
  ServerToolsDownload download;

  std::string toString() const;

  AppSettingsMorvek6ServerTools withUpload(ServerToolsUpload value) const {
    auto copy = *this;
    copy.upload = std::move(value);
    return copy;
  }
  AppSettingsMorvek6ServerTools withDownload(ServerToolsDownload value) const {
    auto copy = *this;
    copy.download = std::move(value);
    return copy;
  }

  bool operator==(const AppSettingsMorvek6ServerTools&) const = default;
};

}  // namespace tavrin
