#include "characters/character_pane_texts.h"

#include "core/l10n/localized_text.h"

namespace tavrin::CharacterPaneTexts {

namespace {

LocalizedText entryOf(CharacterPaneText id) {
  switch (id) {
    case CharacterPaneText::searchHint:
      return {"キャラクターを検索", "Search for a Character"};
    case CharacterPaneText::openDisplaySettings:
      return {"キャラクターリストの表示設定を開きます。", "Open the Display settings for Character list."};
    case CharacterPaneText::closeDisplaySettings:
      return {"キャラクターリストの表示設定を閉じます。", "Close the Display settings for Character list."};
    case CharacterPaneText::displaySettings:
      return {"表示設定", "表示設定"};
    case CharacterPaneText::standard:
      return {"標準", "標準"};
    case CharacterPaneText::user:
      return {"ユーザー", "ユーザー"};
    case CharacterPaneText::toggleVisibility:
      return {"表示/非表示を切り替えます", "表示/非表示を切り替えます"};
    case CharacterPaneText::newCharacter:
      return {"新規", "New"};
    case CharacterPaneText::duplicateCharacter:
      return {"複製", "Duplicate"};
    case CharacterPaneText::deleteCharacter:
      return {"削除", "Delete"};
    case CharacterPaneText::characterTuning:
      return {"キャラクターチューニング", "Character tuning"};
    case CharacterPaneText::volume:
      return {"音量", "Volume"};
    case CharacterPaneText::speed:
      return {"話速", "Speed"};
    case CharacterPaneText::pitch:
      return {"高さ", "Pitch"};
    case CharacterPaneText::emphasis:
      return {"抑揚", "Emphasis"};
    case CharacterPaneText::tuningPlaceholder:
      return {"キャラクターチューニングは準備中です。", "Character tuning is not available yet."};
  }
  return {"", ""};
}

}  // namespace

QString text(CharacterPaneText id, bool japanese) { return QString::fromUtf8(entryOf(id).in(japanese)); }

QString text(CharacterPaneText id) { return text(id, LocalizedTextFunc::screensAreJapanese()); }

}  // namespace tavrin::CharacterPaneTexts
