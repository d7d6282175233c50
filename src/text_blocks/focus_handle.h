#pragma once

#include "platform/cell.h"
#include "platform/signal.h"

namespace tavrin {

// The keyboard focus of one block's text field, shared by every record of the block and by the
// field. The model asks for the focus with `requestFocus`; the field that shows the block listens to
// `focusRequested`, takes the focus and reports what it has through `setHasFocus`. A released handle
// (its block was deleted) ignores requests. UI thread only.
class FocusHandle {
 public:
  FocusHandle() = default;
  FocusHandle(const FocusHandle&) = delete;
  FocusHandle& operator=(const FocusHandle&) = delete;

  void requestFocus() {
    if (!released_) focusRequested_.publish();
  }
  Signal<>& focusRequested() { return focusRequested_; }

  bool hasFocus() const { return hasFocus_.get(); }
  Cell<bool>& hasFocusCell() { return hasFocus_; }
  void setHasFocus(bool value) { hasFocus_.set(value && !released_); }

  void release() {
    released_ = true;
    hasFocus_.set(false);
  }
  bool isReleased() const { return released_; }

 private:
  bool released_ = false;
  Signal<> focusRequested_;
  Cell<bool> hasFocus_{false, EqualValues::suppress};
};

}  // namespace tavrin
