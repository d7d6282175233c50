#include "project/view/export_alert_dialogs.h"

#include <QCheckBox>

#include "controls/view/app_theme.h"
#include "project/view/export_dialog_widgets.h"

namespace tavrin {

using namespace ExportDialogWidgets;

QCoro::Task<OverrideAlertDialogResult> ExportAlertDialogs::showOverrideAlert(QString message,
                                                                             ExportAlertsController& alerts) {
  auto* applyToAll = new QCheckBox(QStringLiteral("すべての項目に適用する"));
  applyToAll->setObjectName(QStringLiteral("ApplyToAll"));
  applyToAll->setFont(themeFont(12));
  applyToAll->setChecked(alerts.isApplyToAll());
  QObject::connect(applyToAll, &QCheckBox::toggled, applyToAll, [&alerts](bool checked) { alerts.setApplyToAll(checked); });

  MessageDialogSpec spec;
  spec.title = QStringLiteral("ファイルにアクセスできません");
  spec.message = std::move(message);
  spec.width = 420;
  // "はい" writes under the offered name; any other way of closing means "書き出ししない".
  spec.buttons = {{QStringLiteral("はい"), CustomDialogResult::ok},
                  {QStringLiteral("書き出ししない"), CustomDialogResult::cancel}};
  spec.closeByTapOutside = false;
  spec.closeByEnterAndEsc = false;
  spec.extra = applyToAll;
  const auto result = co_await showMessageDialog(overrideDialog_, navigator_, std::move(spec));
  co_return result == CustomDialogResult::ok ? OverrideAlertDialogResult::accept : OverrideAlertDialogResult::skip;
}

QCoro::Task<void> ExportAlertDialogs::showFailureAlert(QString message) {
  MessageDialogSpec spec;
  spec.title = QStringLiteral("書き出しに失敗しました");
  spec.message = std::move(message);
  spec.buttons = {{QStringLiteral("OK"), CustomDialogResult::ok}};
  spec.closeByTapOutside = true;
  co_await showMessageDialog(failureDialog_, navigator_, std::move(spec));
}

QCoro::Task<void> ExportAlertDialogs::showErrorAlert(QString message) {
  MessageDialogSpec spec;
  spec.title = QStringLiteral("Error");
  spec.titleIcon = titleIcon(IconShape::error, theme::colour::errorText, 24);
  spec.titleColour = theme::colour::errorText;
  spec.message = std::move(message);
  spec.buttons = {{QStringLiteral("OK"), CustomDialogResult::ok}};
  spec.closeByTapOutside = true;
  co_await showMessageDialog(errorDialog_, navigator_, std::move(spec));
}

}  // namespace tavrin
