#include "audio/external_audio_item.h"

#include <nlohmann/json.hpp>

namespace tavrin {

namespace {

template <typename T>
T valueOr(const nlohmann::ordered_json& json, const char* key, T fallback) {
  const auto found = json.find(key);
  if (found == json.end() || found->is_null()) return fallback;
  return found->get<T>();
}

}  // namespace

ExternalAudioItem ExternalAudioItem::withPath(std::string path) const {
  ExternalAudioItem copy = *this;
  copy.path_ = std::move(path);
  return copy;
}

nlohmann::ordered_json ExternalAudioItem::toJson() const {
  return {{"text", text_}, {"key", key_}, {"path", path_}, {"enable", enable_}};
}

ExternalAudioItem ExternalAudioItem::fromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "an item must be an object", &json);
  return ExternalAudioItem(valueOr<std::string>(json, "text", ""), valueOr<std::string>(json, "key", ""),
                           valueOr<std::string>(json, "path", ""), valueOr<bool>(json, "enable", false));
}

std::string ExternalAudioItem::toString() const {
  return "ExternalAudioItem(text: " + text_ + ", key: " + key_ + ", path: " + path_ +
         ", enable: " + (enable_ ? "true" : "false") + ")";
}

}  // namespace tavrin
