#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace tavrin {

// How a dialog frame was closed. A dialog dismissed by a press outside it has no result
// (an empty optional), which callers treat like anything other than `ok`.
enum class CustomDialogResult { ok, cancel, close };

namespace CustomDialogResultFunc {
// "CustomDialogResult.ok" and so on.
QString toString(CustomDialogResult result);
// The value a dialog route closes with, and back; an invalid or foreign value is no result.
QVariant toVariant(CustomDialogResult result);
std::optional<CustomDialogResult> fromVariant(const QVariant& value);
}  // namespace CustomDialogResultFunc

}  // namespace tavrin
