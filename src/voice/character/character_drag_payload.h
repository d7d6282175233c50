#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

namespace tavrin {

// What a dragged character row carries: its position in the character pane's showing list and the
// key it showed there. A drop target (the character list itself, the text pane) turns the position
// back into a key through the showing list and refuses the drop when the key found there is not the
// one carried (the list changed while the row was dragged: a character was added, renamed or
// deleted, or the filter changed). The one form both panes use; widget-free.
struct CharacterDragPayload {
  static constexpr const char* mimeType = "application/x-tavrin-character-row";

  int showingIndex = -1;
  std::string key;

  // {"showingIndex": n, "key": "..."} as UTF-8 JSON.
  QByteArray toBytes() const;
  // None for bytes that are not such an object (a drop from another program).
  static std::optional<CharacterDragPayload> fromBytes(const QByteArray& bytes);
  // The carried key when it stands at the carried position of `showingKeyList`; none otherwise.
  std::optional<std::string> resolve(const std::vector<std::string>& showingKeyList) const;

  bool operator==(const CharacterDragPayload&) const = default;
};

}  // namespace tavrin
