#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "core/record/record_field.h"

namespace tavrin {

// Held in memory only and always at its defaults.
struct ServerToolsUpload {
  static constexpr std::string_view typeName = "ServerToolsUpload";

  std::string dest = "";
  std::string port = "";
  std::string apiKey = "";
  std::string tuningAssetsId = "";

  static constexpr auto fields() {
    return std::tuple{
        field("dest", &ServerToolsUpload::dest),
        field("port", &ServerToolsUpload::port),
        field("apiKey", &ServerToolsUpload::apiKey),
        field("tuningAssetsId", &ServerToolsUpload::tuningAssetsId),
    };
  }

  std::string toString() const;

  bool operator==(const ServerToolsUpload&) const = default;
};

}  // namespace tavrin
