#pragma once

#include <QString>

namespace tavrin {

// How writing a project folder ended.
enum class ExportProjectFolderErrorCode {
  success,
  // Another command of the command interface was running.
  failedDueToOnProcess,
  // The target folder exists; nothing was touched.
  failedDueToAlreadyExist,
  failedToSaveWdic,
  failedToSavePdic,
  failedToSaveSdic,
  failedToSaveTuningFiles,
  failedToSaveExternalAudioFiles,
  failedToSaveCharacterSettings,
  failedUnknown,
};

namespace ExportProjectFolderErrorCodeFunc {
// "ExportProjectFolderErrorCode.success" and so on.
QString toString(ExportProjectFolderErrorCode code);
// The text of the result dialog, in the language of the screens; empty for `failedDueToAlreadyExist`, which has the
// overwrite alert instead.
QString resultText(ExportProjectFolderErrorCode code);
}  // namespace ExportProjectFolderErrorCodeFunc

}  // namespace tavrin
