#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

namespace tavrin {

// What a character card dragged from the character list carries: its position in the list as shown
// and the character's key. The drop side takes the key at that position of the list it sees and
// refuses the drop when it is not the carried key (the list changed while the card was dragged).
// Both panes use this one form; widget-free.
struct CharacterDragPayload {
  // The MIME type of the drag's data.
  static QString mimeType() { return QStringLiteral("application/x-tavrin2-character"); }

  int position = -1;
  std::string characterKey;

  // The decimal position, a line feed, then the key in UTF-8 (which may hold any character).
  QByteArray encode() const;
  // None for data that is not of this form.
  static std::optional<CharacterDragPayload> decode(const QByteArray& data);
  // The carried key when it stands at the carried position of `showingKeyList`; none otherwise.
  std::optional<std::string> resolve(const std::vector<std::string>& showingKeyList) const;

  bool operator==(const CharacterDragPayload&) const = default;
};

}  // namespace tavrin
