#pragma once

#include <QCoro/QCoroTask>
#include <filesystem>
#include <functional>
#include <memory>

#include "app_model/app_model.h"
#include "core/log/log_sink.h"
#include "environment_file/environment_file_export.h"
#include "environment_file/environment_file_import.h"
#include "environment_file/view/export_environment_file_dialog.h"
#include "environment_file/view/import_environment_file_dialog.h"
#include "platform/host/host_file_dialogs.h"
#include "platform/navigator.h"
#include "project/project_character_file.h"
#include "project/project_dictionaries.h"
#include "text_blocks/command_busy_flag.h"

namespace tavrin {

// The environment files of the application, made once by the composition root and kept for the
// process: the export and import commands over the application model, the open project's character
// settings and the dictionaries in use, and the two dialogs of the "ファイル" menu. UI thread only;
// everything in `Services` must outlive it.
class EnvironmentFileDialogs {
 public:
  struct Services {
    Clock& clock;
    // The main window's dialog stack.
    Navigator& navigator;
    HostFileDialogs& fileDialogs;
    LogSink& log;
    CommandBusyFlag& isBusy;
    ProjectDictionaries& dictionaries;
    // Null until the application model exists.
    std::function<AppModel*()> model;
    // The open project's character settings file; null before the first project was loaded.
    std::function<ProjectCharacterFile*()> characterSettings;
    std::function<std::filesystem::path()> temporaryFolder;
  };

  explicit EnvironmentFileDialogs(Services services);

  // "設定ファイルをエクスポート" and "設定ファイルをインポート": the dialog until it closes.
  QCoro::Task<void> showExportDialog();
  QCoro::Task<void> showImportDialog();

  EnvironmentFileExport& exporter() { return export_; }
  EnvironmentFileImport& importer() { return import_; }

 private:
  Services services_;
  EnvironmentFileExport export_;
  EnvironmentFileImport import_;
  ExportEnvironmentFileDialog exportDialog_;
  ImportEnvironmentFileDialog importDialog_;
};

}  // namespace tavrin
