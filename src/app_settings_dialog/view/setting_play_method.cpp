#include "app_settings_dialog/view/setting_play_method.h"

#include <QVBoxLayout>

#include "app_settings_dialog/app_settings_dialog_texts.h"
#include "app_settings_dialog/settings_choices.h"
#include "app_settings_dialog/view/settings_dropdown.h"
#include "app_settings_dialog/view/settings_widgets.h"

namespace tavrin {

SettingPlayMethod::SettingPlayMethod(const SettingsPageServices& services, QWidget* parent) : QWidget(parent) {
  AppSettingsGeneralNotifier& general = services.controller->updatesAppSettingsGeneralProvider();
  auto* dropdown = settingsDropdown<GeneralPlayMethod, AppSettingsGeneral>(
      QStringLiteral("PlayMethodDropDown"), general.cell(), SettingsChoices::playMethods(),
      [](const AppSettingsGeneral& state) { return state.playMethod; },
      [&general](GeneralPlayMethod method) { general.setPlayMethod(method); });
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(
      SettingsWidgets::row(AppSettingsDialogTexts::page(AppSettingsDialogText::playMethod), 15, 0, dropdown));
}

}  // namespace tavrin
