#pragma once

#include "platform/signal.h"

namespace tavrin {

// The keyboard focus of one field as its controller sees it. `requestFocus` and `unfocus` take
// effect here at once and ask the widget that shows the field to follow; the widget reports real
// focus changes with `setHasFocus`. A released node (its field's owner is gone, as a deleted text
// block) ignores requests and never has the focus again. Widget-free; UI thread only.
class FocusNode {
 public:
  enum class Request { focus, unfocus };

  FocusNode() = default;
  FocusNode(const FocusNode&) = delete;
  FocusNode& operator=(const FocusNode&) = delete;

  bool hasFocus() const { return hasFocus_; }

  void requestFocus() {
    if (released_) return;
    setHasFocus(true);
    requested_.publish(Request::focus);
  }
  void unfocus() {
    if (released_) return;
    setHasFocus(false);
    requested_.publish(Request::unfocus);
  }

  // Called by the widget on real focus changes.
  void setHasFocus(bool hasFocus) {
    hasFocus = hasFocus && !released_;
    if (hasFocus_ == hasFocus) return;
    hasFocus_ = hasFocus;
    focusChanged_.publish(hasFocus_);
  }

  void release() {
    released_ = true;
    setHasFocus(false);
  }
  bool isReleased() const { return released_; }

  Signal<Request>& requested() { return requested_; }
  Signal<bool>& focusChanged() { return focusChanged_; }

 private:
  bool hasFocus_ = false;
  bool released_ = false;
  Signal<Request> requested_;
  Signal<bool> focusChanged_;
};

}  // namespace tavrin
