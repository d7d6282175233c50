#pragma once

#include <optional>

#include <QCoro/QCoroTask>
#include <QString>

#include "app_model/settings/app_settings_save_wave_naming_rule.h"

namespace tavrin {

enum class FileSaveDialogByNamingRuleViewMode { single, bulk };

// Where an export asks the user to put its files. UI thread only.
class ExportPathDialogs {
 public:
  virtual ~ExportPathDialogs() = default;
  // The naming-rule export dialog: the confirmed rule (already stored in the settings), or nothing
  // when cancelled.
  virtual QCoro::Task<std::optional<AppSettingsSaveWaveNamingRule>> showNamingRuleDialog(
      FileSaveDialogByNamingRuleViewMode mode) = 0;
  // The host's save panel for one WAV file: the path, ".wav" added when it has no "." at all.
  virtual QCoro::Task<std::optional<QString>> requestFileDialog(QString defaultFileName) = 0;
  // The host's folder picker.
  virtual QCoro::Task<std::optional<QString>> requestFolder() = 0;
};

}  // namespace tavrin
