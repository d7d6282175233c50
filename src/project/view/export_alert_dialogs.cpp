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
  QObject::connect(applyToAll, &QCheckBox::toggled, applyToAll,
                   [&alerts](bool checked) { alerts.setApplyToAll(checked); });

  MessageDialogForm form;
  form.title = QStringLiteral("ファイルにアクセスできません");
  form.message = std::move(message);
  form.width = 420;
  // "はい" writes under the offered name; any other way of closing means "書き出ししない".
  form.buttons = {{QStringLiteral("はい"), CustomDialogResult::ok},
                  {QStringLiteral("書き出ししない"), CustomDialogResult::cancel}};
  form.closeByTapOutside = false;
  form.closeByEnterAndEsc = false;
  form.extra = applyToAll;
  const auto result = co_await showMessageDialog(overrideDialog_, navigator_, std::move(form));
  co_return result == CustomDialogResult::ok ? OverrideAlertDialogResult::accept : OverrideAlertDialogResult::skip;
}

QCoro::Task<void> ExportAlertDialogs::showFailureAlert(QString message) {
  MessageDialogForm form;
  form.title = QStringLiteral("書き出しに失敗しました");
  form.message = std::move(message);
  form.buttons = {{QStringLiteral("OK"), CustomDialogResult::ok}};
  form.closeByTapOutside = true;
  co_await showMessageDialog(failureDialog_, navigator_, std::move(form));
}

QCoro::Task<void> ExportAlertDialogs::showErrorAlert(QString message) {
  MessageDialogForm form;
  form.title = QStringLiteral("Error");
  form.titleIcon = titleIcon(IconShape::error, theme::colour::errorText, 24);
  form.titleColour = theme::colour::errorText;
  form.message = std::move(message);
  form.buttons = {{QStringLiteral("OK"), CustomDialogResult::ok}};
  form.closeByTapOutside = true;
  co_await showMessageDialog(errorDialog_, navigator_, std::move(form));
}

}  // namespace tavrin
