#include "voice/character/character_drag_payload.h"

namespace tavrin {

QByteArray CharacterDragPayload::encode() const {
  return QByteArray::number(position) + '\n' + QByteArray::fromStdString(characterKey);
}

std::optional<CharacterDragPayload> CharacterDragPayload::decode(const QByteArray& data) {
  const qsizetype newline = data.indexOf('\n');
  if (newline <= 0) return std::nullopt;
  bool ok = false;
  const int position = data.left(newline).toInt(&ok);
  if (!ok || position < 0) return std::nullopt;
  return CharacterDragPayload{position, data.mid(newline + 1).toStdString()};
}

std::optional<std::string> CharacterDragPayload::resolve(const std::vector<std::string>& showingKeyList) const {
  if (position < 0 || static_cast<std::size_t>(position) >= showingKeyList.size()) return std::nullopt;
  const std::string& listed = showingKeyList[static_cast<std::size_t>(position)];
  if (listed != characterKey) return std::nullopt;
  return listed;
}

}  // namespace tavrin
