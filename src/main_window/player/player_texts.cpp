#include "main_window/player/player_texts.h"

#include "core/l10n/app_localizations.h"
#include "platform/registry.h"

namespace tavrin::PlayerTexts {

namespace {

struct Entry {
  const char* japanese;
  const char* english;
};

Entry entryOf(PlayerText id) {
  switch (id) {
    case PlayerText::previous:
      return {"前へ", "Previous"};
    case PlayerText::next:
      return {"次へ", "Next"};
    case PlayerText::stop:
      return {"停止", "Stop"};
    case PlayerText::continuousPlayback:
      return {"連続再生", "Continuous playback"};
  }
  return {"", ""};
}

}  // namespace

QString text(PlayerText id, bool japanese) {
  const Entry entry = entryOf(id);
  return QString::fromUtf8(japanese ? entry.japanese : entry.english);
}

QString text(PlayerText id) {
  const auto texts = Registry::find<const AppLocalizations>();
  return text(id, !texts || texts->isJapanese());
}

}  // namespace tavrin::PlayerTexts
