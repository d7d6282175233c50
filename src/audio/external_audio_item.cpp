/*
 * Converts an item to and from JSON, formats it as text and makes copies with another path. toJson
 * and fromJson share four key names, which must change together.
 */
#include "audio/external_audio_item.h"

#include <nlohmann/json.hpp>
#include "core/json/json_field.h"

namespace tavrin {

// Leaves this item untouched; the copy keeps its text, key and enable flag.
ExternalAudioItem ExternalAudioItem::withPath(std::string path) const {
  ExternalAudioItem copy = *this;
  copy.path_ = std::move(path);
  return copy;
}

nlohmann::ordered_json ExternalAudioItem::toJson() const {
  return {{"text", text_}, {"key", key_}, {"path", path_}, {"enable", enable_}};
}

ExternalAudioItem ExternalAudioItem::fromJson(const nlohmann::ordered_json& json) {
  JsonField::requireObject(json, "an external audio item");
  return ExternalAudioItem(JsonField::text(json, "text"), JsonField::text(json, "key"), JsonField::text(json, "path"),
                           JsonField::boolean(json, "enable", false));
}

std::string ExternalAudioItem::toString() const {
  // Values are joined unescaped, so a path containing ", enable: " makes the text ambiguous.
  return "ExternalAudioItem(text: " + text_ + ", key: " + key_ + ", path: " + path_ +
         ", enable: " + (enable_ ? "true" : "false") + ")";
}

}  // namespace tavrin
