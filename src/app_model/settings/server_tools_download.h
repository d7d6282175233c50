#pragma once

#include <string>
#include <utility>

namespace tavrin {

// Held in memory only and always at its defaults.
struct ServerToolsDownload {
  std::string dest = "";
  std::string port = "";
  std::string apiKey = "";
  std::string tuningAssetsId = "";
  std::string savePath = "";

  std::string toString() const;

  ServerToolsDownload withDest(std::string value) const {
    auto copy = *this;
    copy.dest = std::move(value);
    return copy;
  }
  ServerToolsDownload withPort(std::string value) const {
    auto copy = *this;
    copy.port = std::move(value);
    return copy;
  }
  ServerToolsDownload withApiKey(std::string value) const {
    auto copy = *this;
    copy.apiKey = std::move(value);
    return copy;
  }
  ServerToolsDownload withTuningAssetsId(std::string value) const {
    auto copy = *this;
    copy.tuningAssetsId = std::move(value);
    return copy;
  }
  ServerToolsDownload withSavePath(std::string value) const {
    auto copy = *this;
    copy.savePath = std::move(value);
    return copy;
  }

  bool operator==(const ServerToolsDownload&) const = default;
};

}  // namespace tavrin
