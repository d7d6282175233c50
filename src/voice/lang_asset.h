#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tavrin {

// An installed language dictionary: its key (a dialect's value name) and the path of its file.
class LangAsset {
 public:
  LangAsset() = default;
  LangAsset(std::string dicName, std::string dicPath) : dicName_(std::move(dicName)), dicPath_(std::move(dicPath)) {}

  const std::string& dicName() const { return dicName_; }
  const std::string& dicPath() const { return dicPath_; }
  LangAsset withDicName(std::string value) const { return LangAsset(std::move(value), dicPath_); }
  LangAsset withDicPath(std::string value) const { return LangAsset(dicName_, std::move(value)); }

  bool operator==(const LangAsset&) const = default;

  // {"dicName", "dicPath"}; only written.
  nlohmann::ordered_json toJson() const;

 private:
  std::string dicName_;
  std::string dicPath_;
};

}  // namespace tavrin
