#pragma once

#include <functional>
#include <optional>

#include <QCoro/QCoroTask>
#include <QString>

#include "app_model/settings/app_settings_save_wave_naming_rule.h"
#include "controls/focus_node.h"
#include "controls/text_editing_controller.h"
#include "platform/host/host_file_dialogs.h"
#include "project/export_path_dialogs.h"
#include "project/naming_rule_store.h"

namespace tavrin {

// What the naming-rule export dialog shows and decides: the output folder (typed, or chosen with
// "参照"), the pattern of the stored rule, whether "書き出しを実行" is enabled, and the rule it
// stores when confirmed. One per process; its fields keep their texts between showings and are
// refilled by `init`. UI thread only.
//
// A blank folder counts as none: neither the button nor Enter confirms it, so no rule with a blank
// folder is stored and no export writes relative to the working folder.
class FileSaveDialogByNamingRuleController {
 public:
  struct Services {
    NamingRuleStore& store;
    HostFileDialogs& fileDialogs;
    // The user's documents folder, offered when the stored rule has no folder.
    std::function<QString()> documentsFolder;
  };

  explicit FileSaveDialogByNamingRuleController(Services services) : services_(std::move(services)) {}

  static constexpr const char* kDefaultPattern = "{Number=3}_{Text=10}";
  // "一括書き出し（命名規則）" or "書き出し（命名規則）".
  static QString title(FileSaveDialogByNamingRuleViewMode mode);

  // Fills the folder field with the stored folder (the documents folder when it has none) and the
  // pattern field with the stored pattern ("{Number=3}_{Text=10}" when it has none).
  void init();

  // Both fields hold something other than blanks: "書き出しを実行" is enabled.
  bool isTextFieldsNotEmpty() const;
  // The frame takes Enter and Esc only while the folder field does not hold the focus.
  bool isEnterKeyAndEscKeyInputEnabled() const { return !folderFocus.hasFocus(); }
  // Enter confirms only what the button would confirm.
  bool acceptsEnterKey() const { return isTextFieldsNotEmpty(); }

  // Typing in the folder field: the view follows the fields.
  void onFolderChanged();
  // Enter in the folder field, or a click outside it while it holds the focus: the focus goes to the
  // dialog frame.
  void onFolderEditingComplete();
  // "参照": the host's folder picker; a chosen folder goes into the field and is stored at once as the
  // rule's folder, also when the dialog is then cancelled. The controller must outlive the task.
  QCoro::Task<void> onReferenceButtonPressed();
  // After the naming-rule editor closed: both fields are refilled from the settings.
  void onNamingRuleEditorClosed();

  // The dialog closed with `ok`: the rule from the fields, stored and returned; none (nothing stored)
  // when a field is blank.
  QCoro::Task<std::optional<AppSettingsSaveWaveNamingRule>> confirm();

  TextEditingController folderText;
  FocusNode folderFocus;
  TextEditingController patternText;
  // The dialog frame's own focus, which takes over when the folder field gives it up.
  FocusNode dialogFocus;
  // Redraws the view that shows the dialog; installed by the view each time it is built.
  std::function<void()> rebuild;

 private:
  AppSettingsSaveWaveNamingRule storedOrDefault() const;
  void refresh() {
    if (rebuild) rebuild();
  }

  Services services_;
};

}  // namespace tavrin
