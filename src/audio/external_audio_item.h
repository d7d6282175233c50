#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tavrin {

// One external audio item: wherever `text` occurs in a block, the engine plays the audio file
// `path` (a URI reference: a file URI or a plain path, absolute or relative to the folder of the
// settings file) registered under `key`. Only enabled items reach the engine.
class ExternalAudioItem {
 public:
  ExternalAudioItem() = default;
  ExternalAudioItem(std::string text, std::string key, std::string path, bool enable)
      : text_(std::move(text)), key_(std::move(key)), path_(std::move(path)), enable_(enable) {}

  const std::string& text() const { return text_; }
  const std::string& key() const { return key_; }
  const std::string& path() const { return path_; }
  bool enable() const { return enable_; }

  ExternalAudioItem withPath(std::string path) const;

  // Keys "text", "key", "path", "enable", in this order.
  nlohmann::ordered_json toJson() const;
  // Missing or null keys take their defaults ("", "", "", false); a value of another type throws
  // JsonFieldError.
  static ExternalAudioItem fromJson(const nlohmann::ordered_json& json);

  std::string toString() const;

  bool operator==(const ExternalAudioItem&) const = default;

 private:
  std::string text_;
  std::string key_;
  std::string path_;
  bool enable_ = false;
};

}  // namespace tavrin
