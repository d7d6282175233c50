#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "app_model/settings/server_tools_download.h"
#include "app_model/settings/server_tools_upload.h"
#include "core/record/record_field.h"

namespace tavrin {

// Held in memory only and always at its defaults.
struct AppSettingsMorvek6ServerTools {
  static constexpr std::string_view typeName = "AppSettingsMorvek6ServerTools";

  ServerToolsUpload upload;
  ServerToolsDownload download;

  static constexpr auto fields() {
    return std::tuple{
        field("upload", &AppSettingsMorvek6ServerTools::upload),
        field("download", &AppSettingsMorvek6ServerTools::download),
    };
  }

  std::string toString() const;

  bool operator==(const AppSettingsMorvek6ServerTools&) const = default;
};

}  // namespace tavrin
