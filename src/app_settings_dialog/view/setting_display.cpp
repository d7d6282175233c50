#include "app_settings_dialog/view/setting_display.h"

#include <QVBoxLayout>

#include "app_settings_dialog/app_settings_dialog_texts.h"
#include "app_settings_dialog/settings_choices.h"
#include "app_settings_dialog/view/settings_dropdown.h"
#include "app_settings_dialog/view/settings_widgets.h"

namespace tavrin {

SettingDisplay::SettingDisplay(const SettingsPageServices& services, QWidget* parent) : QWidget(parent) {
  AppSettingsViewNotifier& view = services.controller->updateAppSettingsViewProvider();
  auto* dropdown = settingsDropdown<ViewWindowSetupLocationMode, AppSettingsView>(
      QStringLiteral("DisplayDropDown"), view.cell(), SettingsChoices::windowPlacements(),
      [](const AppSettingsView& state) { return state.window.mode; },
      [&view](ViewWindowSetupLocationMode mode) { view.setAppSettingsWindowSetupLocationMode(mode); });
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(
      SettingsWidgets::row(AppSettingsDialogTexts::page(AppSettingsDialogText::windowPlacement), 15, 0, dropdown));
}

}  // namespace tavrin
