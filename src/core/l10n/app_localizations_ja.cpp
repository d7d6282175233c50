#include "core/l10n/app_localizations_ja.h"

namespace tavrin {

QString AppLocalizationsJa::localeName() const { return QStringLiteral("ja"); }

QString AppLocalizationsJa::menuLabelFile() const { return QStringLiteral("ファイル"); }
QString AppLocalizationsJa::menuLabelNewProject() const { return QStringLiteral("新規プロジェクト"); }
QString AppLocalizationsJa::menuLabelOpenProject() const { return QStringLiteral("プロジェクトを開く"); }
QString AppLocalizationsJa::menuLabelSaveProject() const { return QStringLiteral("プロジェクトを保存"); }
QString AppLocalizationsJa::menuLabelSaveProjectAs() const { return QStringLiteral("名前を付けてプロジェクトを保存"); }
QString AppLocalizationsJa::menuLabelExportProjectAs() const { return QStringLiteral("プロジェクトをエクスポート"); }
QString AppLocalizationsJa::menuLabelImportEnvironmentFile() const {
  return QStringLiteral("設定ファイルをインポート");
}
QString AppLocalizationsJa::menuLabelExportEnvironmentFile() const {
  return QStringLiteral("設定ファイルをエクスポート");
}
QString AppLocalizationsJa::menuLabelApplicationSettings() const { return QStringLiteral("アプリケーション設定"); }
QString AppLocalizationsJa::menuLabelCloseApp() const { return QStringLiteral("終了"); }
QString AppLocalizationsJa::menuLabelCharacter() const { return QStringLiteral("キャラクター"); }
QString AppLocalizationsJa::menuLabelAssignToTextBlock() const { return QStringLiteral("テキストブロックに割り当て"); }
QString AppLocalizationsJa::menuLabelSelectedCharacter() const { return QStringLiteral("選択中のキャラクター"); }
QString AppLocalizationsJa::menuLabel1stCharacter() const { return QStringLiteral("1番目のキャラクター"); }
QString AppLocalizationsJa::menuLabel2ndCharacter() const { return QStringLiteral("2番目のキャラクター"); }
QString AppLocalizationsJa::menuLabel3rdCharacter() const { return QStringLiteral("3番目のキャラクター"); }
QString AppLocalizationsJa::menuLabel4thCharacter() const { return QStringLiteral("4番目のキャラクター"); }
QString AppLocalizationsJa::menuLabel5thCharacter() const { return QStringLiteral("5番目のキャラクター"); }
QString AppLocalizationsJa::menuLabel6thCharacter() const { return QStringLiteral("6番目のキャラクター"); }
QString AppLocalizationsJa::menuLabel7thCharacter() const { return QStringLiteral("7番目のキャラクター"); }
QString AppLocalizationsJa::menuLabel8thCharacter() const { return QStringLiteral("8番目のキャラクター"); }
QString AppLocalizationsJa::menuLabel9thCharacter() const { return QStringLiteral("9番目のキャラクター"); }
QString AppLocalizationsJa::menuLabel10thCharacter() const { return QStringLiteral("10番目のキャラクター"); }
QString AppLocalizationsJa::menuLabelCreateCharacter() const { return QStringLiteral("キャラクターを新規作成"); }
QString AppLocalizationsJa::menuLabelDuplicateCharacter() const { return QStringLiteral("キャラクターを複製"); }
QString AppLocalizationsJa::menuLabelDeleteCharacter() const { return QStringLiteral("キャラクターを削除"); }
QString AppLocalizationsJa::menuLabelText() const { return QStringLiteral("テキスト"); }
QString AppLocalizationsJa::menuLabelPlayback() const { return QStringLiteral("再生/停止"); }
QString AppLocalizationsJa::menuLabelContinuousPlayback() const { return QStringLiteral("連続再生/停止"); }
QString AppLocalizationsJa::menuLabelExport() const { return QStringLiteral("書き出し"); }
QString AppLocalizationsJa::menuLabelBatchExport() const { return QStringLiteral("一括書き出し (すべて)"); }
QString AppLocalizationsJa::menuLabelBatchExportSelect() const {
  return QStringLiteral("一括書き出し (選択したブロック)");
}
QString AppLocalizationsJa::menuLabelTuning() const { return QStringLiteral("セリフ"); }
QString AppLocalizationsJa::menuLabelUndo() const { return QStringLiteral("戻す"); }
QString AppLocalizationsJa::menuLabelRedo() const { return QStringLiteral("やり直す"); }
QString AppLocalizationsJa::menuLabelTool() const { return QStringLiteral("ツール"); }
QString AppLocalizationsJa::menuLabelUserDictionary() const { return QStringLiteral("ユーザー辞書"); }
QString AppLocalizationsJa::menuLabelHelp() const { return QStringLiteral("ヘルプ"); }
QString AppLocalizationsJa::menuLabelUserManual() const { return QStringLiteral("ユーザーマニュアル"); }
QString AppLocalizationsJa::menuLabelIllustPackageManual() const {
  return QStringLiteral("イラストパッケージ作成ガイド");
}
QString AppLocalizationsJa::menuLabelVersionInformation() const { return QStringLiteral("バージョン情報"); }
QString AppLocalizationsJa::menuLabelUpdatesAndNotices() const { return QStringLiteral("更新情報・お知らせ"); }
QString AppLocalizationsJa::messageConfirmDeleteUserCharacter() const {
  return QStringLiteral("ユーザーキャラクターを削除しますか。");
}

QString AppLocalizationsJa::labelWordDictionary() const { return QStringLiteral("単語辞書"); }
QString AppLocalizationsJa::labelPhraseDictionary() const { return QStringLiteral("フレーズ辞書"); }
QString AppLocalizationsJa::labelSymbolPauseDictionary() const { return QStringLiteral("記号ポーズ辞書"); }
QString AppLocalizationsJa::labelMasterWordDictionary() const { return QStringLiteral("マスター単語辞書"); }
QString AppLocalizationsJa::messageUserDictionaryNotFound(const QString& kind, const QString& path,
                                                          const QString& defaultPath) const {
  return kind + QStringLiteral(" (\"") + path +
         QStringLiteral("\") が見つかりませんでした。\n\n参照パスを以下に変更します。\n \"") + defaultPath +
         QStringLiteral("\"");
}
QString AppLocalizationsJa::messageAudioDeviceUnavailable(const QString& device) const {
  return QStringLiteral("指定された再生デバイスは使用できません。\n\n\u3000デバイス: ") + device +
         QStringLiteral("\n\n設定を「既定のデバイスを使用する」に変更しました。");
}
QString AppLocalizationsJa::messageNoAudioOutputDevice() const {
  return QStringLiteral(
      "使用できる再生デバイスがありません。\n\nスピーカーやヘッドホンを接続してから再生してください。");
}
QString AppLocalizationsJa::messageAudioLibraryUnavailable(const QString& library) const {
  return QStringLiteral("音声出力ライブラリを読み込めません。\n\n\u3000ライブラリ: ") + library +
         QStringLiteral("\n\n再生デバイスの設定は変更していません。");
}
QString AppLocalizationsJa::messageSynthesisFailed(const QString& character, const QString& text) const {
  return QStringLiteral("音声を合成できませんでした。\n\n\u3000キャラクター: ") + character +
         QStringLiteral("\n\u3000テキスト: ") + text;
}
QString AppLocalizationsJa::messageVoiceAlreadyInstalled(const QString& key) const {
  return QStringLiteral("同じ名前の音声辞書がすでにインストールされています。\n\n\u3000音声辞書: ") + key;
}
QString AppLocalizationsJa::messageDictionaryFolderNotInstallable(const QString& path) const {
  return QStringLiteral("インストール済みの辞書フォルダーはインストールできません。\n\n\u3000フォルダー: ") + path;
}
QString AppLocalizationsJa::buttonLabelBrowse() const { return QStringLiteral("参照"); }
QString AppLocalizationsJa::tooltipClearSearchWord() const { return QStringLiteral("検索ワードを削除します。"); }
QString AppLocalizationsJa::dialogOkButtonLabel() const { return QStringLiteral("OK"); }
QString AppLocalizationsJa::dialogCancelButtonLabel() const { return QStringLiteral("キャンセル"); }
QString AppLocalizationsJa::loadingWritingText() const { return QStringLiteral(" Writing..."); }

}  // namespace tavrin
