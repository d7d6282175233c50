#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

#include "controls/custom_dialog_result.h"
#include "controls/view/custom_dialog_options.h"
#include "platform/navigator.h"

class QWidget;

namespace tavrin {

class CustomDialogFrame;

// The dialog frame an owner keeps: long-lived owners show it many times; each showing starts a
// new key guard window. UI thread only.
class CustomDialog {
 public:
  explicit CustomDialog(Clock& clock);

  // Shows `content` in the frame as a route of `parent`, over the whole window. Completes with
  // the result it was closed with, or none when a press outside dismissed it. The frame takes
  // over the content and deletes it when the dialog closes.
  QCoro::Task<std::optional<CustomDialogResult>> showCustomDialog(QWidget* content, Navigator& parent,
                                                                  std::optional<QString> title,
                                                                  CustomDialogOptions options = {});

  const CustomDialogKeyGuard& keyGuard() const { return *guard_; }
  // The frame of the current showing, while it is open.
  CustomDialogFrame* frame() const;

 private:
  Clock& clock_;
  std::shared_ptr<CustomDialogKeyGuard> guard_;
  std::shared_ptr<QPointer<CustomDialogFrame>> frame_;
};

}  // namespace tavrin
