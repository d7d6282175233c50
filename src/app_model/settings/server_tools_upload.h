#pragma once

#include <string>
#include <utility>

namespace tavrin {

// Held in memory only and always at its defaults.
struct ServerToolsUpload {
  std::string dest = "";
  std::string port = "";
  std::string apiKey = "";
  std::string tuningAssetsId = "";

  std::string toString() const;

  ServerToolsUpload withDest(std::string value) const {
    auto copy = *this;
    copy.dest = std::move(value);
    return copy;
  }
  ServerToolsUpload withPort(std::string value) const {
    auto copy = *this;
    copy.port = std::move(value);
    return copy;
  }
  ServerToolsUpload withApiKey(std::string value) const {
    auto copy = *this;
    copy.apiKey = std::move(value);
    return copy;
  }
  ServerToolsUpload withTuningAssetsId(std::string value) const {
    auto copy = *this;
    copy.tuningAssetsId = std::move(value);
    return copy;
  }

  bool operator==(const ServerToolsUpload&) const = default;
};

}  // namespace tavrin
