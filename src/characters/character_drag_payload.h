#pragma once

#include <QByteArray>
#include <optional>
#include <string>

namespace tavrin {

// What a dragged character row carries: its position in the pane's showing list and the key it
// showed there. A drop target turns the position back into a key through the showing list and
// refuses the drop when the key found there is not the one carried (the list changed while the
// row was dragged: a character was added, renamed or deleted, or the filter changed).
struct CharacterDragPayload {
  static constexpr const char* mimeType = "application/x-tavrin-character-row";

  int showingIndex = -1;
  std::string key;

  // {"showingIndex": n, "key": "..."} as UTF-8 JSON.
  QByteArray toBytes() const;
  // None for bytes that are not such an object (a drop from another program).
  static std::optional<CharacterDragPayload> fromBytes(const QByteArray& bytes);

  bool operator==(const CharacterDragPayload&) const = default;
};

}  // namespace tavrin
