#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QCoro/QCoroTask>

#include "core/app_type.h"
#include "core/log/log_sink.h"
#include "platform/host/host_file_dialogs.h"
#include "platform/navigator.h"
#include "project/edit_naming_rule_dialog_controller.h"
#include "project/export_alerts_controller.h"
#include "project/export_path_dialogs.h"
#include "project/export_project_dialog_controller.h"
#include "project/file_save_dialog_by_naming_rule_controller.h"
#include "project/naming_rule_store.h"
#include "project/project_controller.h"
#include "project/project_dictionaries.h"
#include "project/view/edit_naming_rule_dialog.h"
#include "project/view/export_alert_dialogs.h"
#include "project/view/export_project_dialog.h"
#include "project/view/file_save_dialog_by_naming_rule.h"

namespace tavrin {

// The export dialogs of the application, made once by the composition root and kept for the
// process: the naming-rule export dialog and the host's save panel and folder picker (as
// ExportPathDialogs for the export), the export alerts (as ExportAlerts), the naming-rule editor
// (also for the settings dialog's export page) and the project-folder export dialog. UI thread
// only; everything in `Services` must outlive it.
class ExportDialogs : public ExportPathDialogs {
 public:
  struct Services {
    Clock& clock;
    // The main window's dialog stack.
    Navigator& navigator;
    HostFileDialogs& fileDialogs;
    NamingRuleStore& namingRules;
    LogSink& log;
    // The user's documents folder.
    std::function<QString()> documentsFolder;
  };

  // What the project-folder export works on.
  struct ProjectExport {
    ProjectController& project;
    ProjectDictionaries& dictionaries;
    AppType appType = AppType::tavrin;
    // The project file extension, without the dot.
    std::string extension;
    // TesmoAPI::exportProjectFolder.
    ExportProjectDialogController::ExportFolder exportProjectFolder;
  };

  explicit ExportDialogs(Services services);

  // ExportPathDialogs
  QCoro::Task<std::optional<AppSettingsSaveWaveNamingRule>> showNamingRuleDialog(
      FileSaveDialogByNamingRuleViewMode mode) override;
  QCoro::Task<std::optional<QString>> requestFileDialog(QString defaultFileName) override;
  QCoro::Task<std::optional<QString>> requestFolder() override;

  ExportAlerts& alerts() { return alerts_; }
  EditNamingRuleDialog& namingRuleEditor() { return namingRuleEditor_; }
  ExportProjectDialog& exportProjectDialog() { return exportProjectDialog_; }
  FileSaveDialogByNamingRule& namingRuleDialog() { return namingRuleDialog_; }

  // "Export Project AS.": the project-folder export dialog until it closes.
  QCoro::Task<void> exportProjectAs(ProjectExport target);

 private:
  Services services_;
  FileSaveDialogByNamingRuleController namingRuleController_;
  EditNamingRuleDialogController namingRuleEditorController_;
  EditNamingRuleDialog namingRuleEditor_;
  FileSaveDialogByNamingRule namingRuleDialog_;
  ExportAlertDialogs alertDialogs_;
  ExportAlertsController alerts_;
  ExportProjectDialog exportProjectDialog_;
};

// For the composition root.
std::unique_ptr<ExportDialogs> makeExportDialogs(ExportDialogs::Services services);

}  // namespace tavrin
