#pragma once

#include <QString>
#include <string>

namespace tavrin {

// How an environment-file export ended; each value has one fixed text for the result dialog.
enum class ExportEnvironmentFileErrorCode {
  success,
  failedDueToOnProcess,
  failedToSaveWdic,
  failedToSavePdic,
  failedToSaveSdic,
  // No step of this build returns it.
  failedToSaveTuningFiles,
  failedToSaveExternalAudioDic,
  failedToSaveAppSettings,
  failedToSaveCharacterSettings,
  failedUnknown,
};

namespace ExportEnvironmentFileErrorCodeFunc {
std::string name(ExportEnvironmentFileErrorCode code);
// The result dialog's text, in the language of the screens where the text has an English form.
QString resultText(ExportEnvironmentFileErrorCode code, bool japanese);
QString resultText(ExportEnvironmentFileErrorCode code);
// What the dialog shows when its action failed without a result.
QString unknownFailureText();
}  // namespace ExportEnvironmentFileErrorCodeFunc

}  // namespace tavrin
