#include "controls/custom_dialog_result.h"

namespace tavrin::CustomDialogResultFunc {

namespace {
const char* nameOf(CustomDialogResult result) {
  switch (result) {
    case CustomDialogResult::ok:
      return "ok";
    case CustomDialogResult::cancel:
      return "cancel";
    case CustomDialogResult::close:
      return "close";
  }
  return "unknown";
}
}  // namespace

QString toString(CustomDialogResult result) {
  return QStringLiteral("CustomDialogResult.") + QString::fromLatin1(nameOf(result));
}

QVariant toVariant(CustomDialogResult result) { return QVariant::fromValue(static_cast<int>(result)); }

std::optional<CustomDialogResult> fromVariant(const QVariant& value) {
  if (!value.isValid() || value.typeId() != QMetaType::Int) return std::nullopt;
  const int raw = value.toInt();
  if (raw < static_cast<int>(CustomDialogResult::ok) || raw > static_cast<int>(CustomDialogResult::close)) {
    return std::nullopt;
  }
  return static_cast<CustomDialogResult>(raw);
}

}  // namespace tavrin::CustomDialogResultFunc
