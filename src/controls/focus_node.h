#pragma once

#include "platform/signal.h"

namespace tavrin {

// The keyboard focus of one field as its controller sees it. `requestFocus` and `unfocus` take
// effect here at once and ask the widget that shows the field to follow; the widget reports real
// focus changes with `setHasFocus`. Widget-free; UI thread only.
class FocusNode {
 public:
  enum class Request { focus, unfocus };

  FocusNode() = default;
  FocusNode(const FocusNode&) = delete;
  FocusNode& operator=(const FocusNode&) = delete;

  bool hasFocus() const { return hasFocus_; }

  void requestFocus() {
    setHasFocus(true);
    requested_.publish(Request::focus);
  }
  void unfocus() {
    setHasFocus(false);
    requested_.publish(Request::unfocus);
  }

  // Called by the widget on real focus changes.
  void setHasFocus(bool hasFocus) {
    if (hasFocus_ == hasFocus) return;
    hasFocus_ = hasFocus;
    focusChanged_.publish(hasFocus_);
  }

  Signal<Request>& requested() { return requested_; }
  Signal<bool>& focusChanged() { return focusChanged_; }

 private:
  bool hasFocus_ = false;
  Signal<Request> requested_;
  Signal<bool> focusChanged_;
};

}  // namespace tavrin
