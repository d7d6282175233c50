#include "project/export_project_folder_error_code.h"

namespace tavrin::ExportProjectFolderErrorCodeFunc {

QString toString(ExportProjectFolderErrorCode code) {
  using enum ExportProjectFolderErrorCode;
  const char* name = "failedUnknown";
  switch (code) {
    case success: name = "success"; break;
    case failedDueToOnProcess: name = "failedDueToOnProcess"; break;
    case failedDueToAlreadyExist: name = "failedDueToAlreadyExist"; break;
    case failedToSaveWdic: name = "failedToSaveWdic"; break;
    case failedToSavePdic: name = "failedToSavePdic"; break;
    case failedToSaveSdic: name = "failedToSaveSdic"; break;
    case failedToSaveTuningFiles: name = "failedToSaveTuningFiles"; break;
    case failedToSaveExternalAudioFiles: name = "failedToSaveExternalAudioFiles"; break;
    case failedToSaveCharacterSettings: name = "failedToSaveCharacterSettings"; break;
    case failedUnknown: break;
  }
  return QStringLiteral("ExportProjectFolderErrorCode.") + QString::fromLatin1(name);
}

QString resultText(ExportProjectFolderErrorCode code, bool isJapanese) {
  using enum ExportProjectFolderErrorCode;
  const QString failed = QStringLiteral("エクスポートに失敗しました。");
  switch (code) {
    case success:
      return QStringLiteral("エクスポートが完了しました。");
    case failedDueToAlreadyExist:
      return {};
    case failedToSaveWdic:
      return failed + QStringLiteral("\n単語辞書のエクスポートに失敗しました。");
    case failedToSavePdic:
      return failed + QStringLiteral("\nフレーズ辞書のエクスポートに失敗しました。");
    case failedToSaveSdic:
      return failed + QStringLiteral("\n記号ポーズ辞書のエクスポートに失敗しました。");
    case failedToSaveCharacterSettings:
      return isJapanese ? failed + QStringLiteral("\nキャラクター設定のエクスポートに失敗しました。")
                        : QStringLiteral("Export failed.\nFailed to export Character settings.");
    case failedDueToOnProcess:
    case failedToSaveTuningFiles:
    case failedToSaveExternalAudioFiles:
    case failedUnknown:
      break;
  }
  return failed;
}

}  // namespace tavrin::ExportProjectFolderErrorCodeFunc
