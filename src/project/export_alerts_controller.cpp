#include "project/export_alerts_controller.h"

namespace tavrin {

QString ExportAlertsController::privilegeFailureText() {
  return QStringLiteral("ファイルの書き出しに失敗しました。\n命名規則が不正、もしくはフォルダへのアクセス権がありません。");
}

QString ExportAlertsController::badPathFailureText() {
  return QStringLiteral("ファイルの書き出しに失敗しました。\n命名規則が不正、もしくはフォルダの生成に失敗しました。");
}

QCoro::Task<OverrideAlertDialogResult> ExportAlertsController::showAlertDialog(QString message) {
  rememberedAnswer_ = co_await presenter_.showOverrideAlert(std::move(message), *this);
  co_return rememberedAnswer_;
}

QCoro::Task<void> ExportAlertsController::showFailureByPrivilegeDialog(bool isNoRepeat) {
  if (failureShown_ && isNoRepeat) co_return;
  failureShown_ = true;
  co_await presenter_.showFailureAlert(privilegeFailureText());
}

QCoro::Task<void> ExportAlertsController::showFailureByBadPathDialog() {
  co_await presenter_.showFailureAlert(badPathFailureText());
}

QCoro::Task<void> ExportAlertsController::showErrorAlertDialog(QString message) {
  co_await presenter_.showErrorAlert(std::move(message));
}

}  // namespace tavrin
