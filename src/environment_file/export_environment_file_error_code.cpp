#include "environment_file/export_environment_file_error_code.h"

#include "core/l10n/localized_text.h"

namespace tavrin::ExportEnvironmentFileErrorCodeFunc {

namespace {

constexpr const char* kFailed = "エクスポートに失敗しました。";

}  // namespace

std::string name(ExportEnvironmentFileErrorCode code) {
  using C = ExportEnvironmentFileErrorCode;
  switch (code) {
    case C::success:
      return "success";
    case C::failedDueToOnProcess:
      return "failedDueToOnProcess";
    case C::failedToSaveWdic:
      return "failedToSaveWdic";
    case C::failedToSavePdic:
      return "failedToSavePdic";
    case C::failedToSaveSdic:
      return "failedToSaveSdic";
    case C::failedToSaveTuningFiles:
      return "failedToSaveTuningFiles";
    case C::failedToSaveExternalAudioDic:
      return "failedToSaveExternalAudioDic";
    case C::failedToSaveAppSettings:
      return "failedToSaveAppSettings";
    case C::failedToSaveCharacterSettings:
      return "failedToSaveCharacterSettings";
    case C::failedUnknown:
      return "failedUnknown";
  }
  return "failedUnknown";
}

QString resultText(ExportEnvironmentFileErrorCode code, bool japanese) {
  using C = ExportEnvironmentFileErrorCode;
  const auto failedWith = [](const char* reason) {
    return QString::fromUtf8(kFailed) + '\n' + QString::fromUtf8(reason);
  };
  switch (code) {
    case C::success:
      return QString::fromUtf8("エクスポートが完了しました。");
    case C::failedToSaveWdic:
      return failedWith("単語辞書のエクスポートに失敗しました。");
    case C::failedToSavePdic:
      return failedWith("フレーズ辞書のエクスポートに失敗しました。");
    case C::failedToSaveSdic:
      return failedWith("記号ポーズ辞書のエクスポートに失敗しました。");
    case C::failedToSaveTuningFiles:
      return failedWith("ユーザー辞書のエクスポートに失敗しました。");
    case C::failedToSaveExternalAudioDic:
      return failedWith("外部音声のエクスポートに失敗しました。");
    case C::failedToSaveAppSettings:
      return failedWith("アプリケーション設定のエクスポートに失敗しました。");
    case C::failedToSaveCharacterSettings: {
      const LocalizedText failed{kFailed, "Export failed."};
      const LocalizedText reason{"キャラクター設定のエクスポートに失敗しました。",
                                 "Failed to export Character settings."};
      return QString::fromUtf8(failed.in(japanese)) + '\n' + QString::fromUtf8(reason.in(japanese));
    }
    case C::failedDueToOnProcess:
    case C::failedUnknown:
      return unknownFailureText();
  }
  return unknownFailureText();
}

QString resultText(ExportEnvironmentFileErrorCode code) {
  return resultText(code, LocalizedTextFunc::screensAreJapanese());
}

QString unknownFailureText() { return QString::fromUtf8(kFailed); }

}  // namespace tavrin::ExportEnvironmentFileErrorCodeFunc
