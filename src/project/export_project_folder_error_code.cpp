#include "project/export_project_folder_error_code.h"

#include "project/project_texts.h"

namespace tavrin::ExportProjectFolderErrorCodeFunc {

QString toString(ExportProjectFolderErrorCode code) {
  using enum ExportProjectFolderErrorCode;
  const char* name = "failedUnknown";
  switch (code) {
    case success:
      name = "success";
      break;
    case failedDueToOnProcess:
      name = "failedDueToOnProcess";
      break;
    case failedDueToAlreadyExist:
      name = "failedDueToAlreadyExist";
      break;
    case failedToSaveWdic:
      name = "failedToSaveWdic";
      break;
    case failedToSavePdic:
      name = "failedToSavePdic";
      break;
    case failedToSaveSdic:
      name = "failedToSaveSdic";
      break;
    case failedToSaveTuningFiles:
      name = "failedToSaveTuningFiles";
      break;
    case failedToSaveExternalAudioFiles:
      name = "failedToSaveExternalAudioFiles";
      break;
    case failedToSaveCharacterSettings:
      name = "failedToSaveCharacterSettings";
      break;
    case failedUnknown:
      break;
  }
  return QStringLiteral("ExportProjectFolderErrorCode.") + QString::fromLatin1(name);
}

QString resultText(ExportProjectFolderErrorCode code) {
  using enum ExportProjectFolderErrorCode;
  using ProjectTexts::text;
  switch (code) {
    case success:
      return text(ProjectText::exportProjectSucceeded);
    case failedDueToAlreadyExist:
      return {};
    case failedToSaveWdic:
      return text(ProjectText::exportProjectWordDicFailed);
    case failedToSavePdic:
      return text(ProjectText::exportProjectPhraseDicFailed);
    case failedToSaveSdic:
      return text(ProjectText::exportProjectSymbolDicFailed);
    case failedToSaveCharacterSettings:
      return text(ProjectText::exportProjectCharacterSettingsFailed);
    case failedDueToOnProcess:
    case failedToSaveTuningFiles:
    case failedToSaveExternalAudioFiles:
    case failedUnknown:
      break;
  }
  return text(ProjectText::exportProjectFailed);
}

}  // namespace tavrin::ExportProjectFolderErrorCodeFunc
