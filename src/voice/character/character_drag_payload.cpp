#include "voice/character/character_drag_payload.h"
#include "core/json/bounded_json.h"

#include <nlohmann/json.hpp>

namespace tavrin {

QByteArray CharacterDragPayload::toBytes() const {
  const nlohmann::ordered_json json{{"showingIndex", showingIndex}, {"key", key}};
  return QByteArray::fromStdString(json.dump());
}

std::optional<CharacterDragPayload> CharacterDragPayload::fromBytes(const QByteArray& bytes) {
  const auto json = BoundedJson::parseOrDiscarded(bytes.toStdString());
  if (!json.is_object()) return std::nullopt;
  const auto index = json.find("showingIndex");
  const auto key = json.find("key");
  if (index == json.end() || !index->is_number_integer() || key == json.end() || !key->is_string()) {
    return std::nullopt;
  }
  return CharacterDragPayload{index->get<int>(), key->get<std::string>()};
}

std::optional<std::string> CharacterDragPayload::resolve(const std::vector<std::string>& showingKeyList) const {
  if (showingIndex < 0 || static_cast<std::size_t>(showingIndex) >= showingKeyList.size()) return std::nullopt;
  const std::string& listed = showingKeyList[static_cast<std::size_t>(showingIndex)];
  if (listed != key) return std::nullopt;
  return listed;
}

}  // namespace tavrin
