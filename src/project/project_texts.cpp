#include "project/project_texts.h"

#include "core/l10n/localized_text.h"

namespace tavrin::ProjectTexts {

QString text(ProjectText id, bool japanese) {
  auto pick = [japanese](const char* ja, const char* en) { return QString::fromUtf8(japanese ? ja : en); };
  switch (id) {
    case ProjectText::fileActionSubject:
      return pick("プロジェクト", "Project");
    case ProjectText::fileActionSave:
      return pick("保存", "Save");
    case ProjectText::fileActionDiscard:
      return pick("破棄", "Discard");
    case ProjectText::fileActionCancel:
      return pick("キャンセル", "Cancel");
    case ProjectText::failureDialogYes:
      return pick("はい", "Yes");
    case ProjectText::loadFailed:
      return QString::fromUtf8("プロジェクトファイルの読み込みに失敗しました。");
    case ProjectText::saveFolderMissing:
      return QString::fromUtf8("保存先が存在しません。プロジェクトファイルの保存に失敗しました。");
    case ProjectText::newProjectTitle:
      return QString::fromUtf8("(新規プロジェクト)");
    case ProjectText::namingTokenCharacter:
      return pick("キャラクター名", "Character name");
    case ProjectText::exportProjectDescription:
      return pick("プロジェクトをユーザー辞書およびキャラクター設定を含むフォルダとしてエクスポートします。",
                  "The project is exported as a folder that includes the user dictionary and Character settings.");
    case ProjectText::exportProjectSucceeded:
      return QString::fromUtf8("エクスポートが完了しました。");
    case ProjectText::exportProjectFailed:
      return QString::fromUtf8("エクスポートに失敗しました。");
    case ProjectText::exportProjectWordDicFailed:
      return QString::fromUtf8("エクスポートに失敗しました。\n単語辞書のエクスポートに失敗しました。");
    case ProjectText::exportProjectPhraseDicFailed:
      return QString::fromUtf8("エクスポートに失敗しました。\nフレーズ辞書のエクスポートに失敗しました。");
    case ProjectText::exportProjectSymbolDicFailed:
      return QString::fromUtf8("エクスポートに失敗しました。\n記号ポーズ辞書のエクスポートに失敗しました。");
    case ProjectText::exportProjectCharacterSettingsFailed:
      return pick("エクスポートに失敗しました。\nキャラクター設定のエクスポートに失敗しました。",
                  "Export failed.\nFailed to export Character settings.");
    case ProjectText::exportProjectNameInUse:
      return QString::fromUtf8("「%1」はすでに存在します。\nプロジェクト名を変更して再試行してください。");
    case ProjectText::exportVoiceNotLoaded:
      return QString::fromUtf8("音声辞書がロードされていません。\ncharacter: %1");
    case ProjectText::exportFileNotAccessible:
      return QString::fromUtf8("「%1」 にアクセスできません。\n「%2」として書き出ししますか？");
    case ProjectText::exportFailedByPrivilege:
      return QString::fromUtf8(
          "ファイルの書き出しに失敗しました。\n命名規則が不正、もしくはフォルダへのアクセス権がありません。");
    case ProjectText::exportFailedByBadPath:
      return QString::fromUtf8(
          "ファイルの書き出しに失敗しました。\n命名規則が不正、もしくはフォルダの生成に失敗しました。");
    case ProjectText::exportFileNotWritten:
      return pick("「%1」を書き出せませんでした。\n%2", "\"%1\" could not be written.\n%2");
    case ProjectText::exportFilesNotWritten:
      return pick("%1 個のファイルを書き出せませんでした。\n%2", "%1 file(s) could not be written.\n%2");
    case ProjectText::exportStoppedPartWay:
      return pick("エラーのため書き出しを中断しました。\n書き出されていないファイルがあります。",
                  "The export stopped because of an error.\nSome files were not written.");
  }
  return {};
}

QString text(ProjectText id) { return text(id, LocalizedTextFunc::screensAreJapanese()); }

QString confirmSaveTitle(const QString& subject, bool japanese) {
  return subject + QString::fromUtf8(japanese ? "が編集されています。\n編集内容を保存しますか？"
                                              : " has been edited. \n Do you want to save edits?");
}

}  // namespace tavrin::ProjectTexts
