#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "core/record/record_field.h"

namespace tavrin {

// Held in memory only and always at its defaults.
struct ServerToolsDownload {
  static constexpr std::string_view typeName = "ServerToolsDownload";

  std::string dest = "";
  std::string port = "";
  std::string apiKey = "";
  std::string tuningAssetsId = "";
  std::string savePath = "";

  static constexpr auto fields() {
    return std::tuple{
        field("dest", &ServerToolsDownload::dest),
        field("port", &ServerToolsDownload::port),
        field("apiKey", &ServerToolsDownload::apiKey),
        field("tuningAssetsId", &ServerToolsDownload::tuningAssetsId),
        field("savePath", &ServerToolsDownload::savePath),
    };
  }

  std::string toString() const;

  bool operator==(const ServerToolsDownload&) const = default;
};

}  // namespace tavrin
