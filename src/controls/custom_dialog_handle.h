#pragma once

#include <optional>

#include "controls/custom_dialog_result.h"
#include "platform/navigator.h"

namespace tavrin {

// What a dialog's key actions and content receive to close exactly their own dialog, with the
// result of their choice. Closing a dialog that is already closed does nothing.
class CustomDialogHandle {
 public:
  CustomDialogHandle() = default;
  CustomDialogHandle(Navigator& navigator, RouteId routeId) : navigator_(&navigator), routeId_(routeId) {}

  void close(std::optional<CustomDialogResult> result) const {
    if (!navigator_) return;
    navigator_->remove(routeId_, result ? CustomDialogResultFunc::toVariant(*result) : QVariant());
  }
  bool isOpen() const { return navigator_ && navigator_->contains(routeId_); }
  RouteId routeId() const { return routeId_; }

 private:
  Navigator* navigator_ = nullptr;
  RouteId routeId_ = 0;
};

}  // namespace tavrin
