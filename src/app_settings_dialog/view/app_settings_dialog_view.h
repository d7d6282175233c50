#pragma once

#include <QPointer>
#include <memory>

#include "app_settings_dialog/app_settings_dialog.h"
#include "controls/view/custom_dialog.h"
#include "core/app_type.h"
#include "platform/navigator.h"

namespace tavrin {

class PreferencesMain;

// The settings dialog in the common dialog frame: title, the page, the OK and Cancel footer, no
// close button; a press outside, Enter and Esc close nothing. Made for one showing.
class AppSettingsDialogView : public AppSettingsDialogScreen {
 public:
  struct Services {
    Navigator& navigator;
    Clock& clock;
    AudioPlayerController& player;
    AppType appType = AppType::tavrin;
  };

  explicit AppSettingsDialogView(Services services);
  ~AppSettingsDialogView() override;

  void build(std::shared_ptr<AppSettingsDialogController> controller) override;
  QCoro::Task<std::optional<CustomDialogResult>> show() override;

 private:
  Services services_;
  CustomDialog dialog_;
  // Built, and not yet handed to the frame.
  std::unique_ptr<PreferencesMain> page_;
};

class AppModel;

// What the composition root gives to open the dialog from the Tool menu.
struct AppSettingsDialogOpening {
  AppModel& appModel;
  Navigator& navigator;
  Clock& clock;
  // The main editor's rebuild, after OK.
  std::function<void()> rebuildWidgets;
  // The naming-rule editor; completes when it has closed.
  std::function<QCoro::Task<void>()> showNamingRuleEditor;
  AppType appType = AppType::tavrin;
};

// The settings dialog over the application model's settings and player, until it has closed and,
// on OK, the settings are saved and the editor rebuilt.
QCoro::Task<void> showAppSettingsDialog(AppSettingsDialogOpening opening);

}  // namespace tavrin
