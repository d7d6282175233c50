#pragma once

#include <QObject>

#include "platform/host/host_keyboard_state.h"

namespace tavrin {

// Follows key presses and releases of the whole application. Keys released while the application
// is inactive are never seen, so the set is emptied when it loses the focus.
class QtHostKeyboardState : public QObject, public HostKeyboardState {
  Q_OBJECT
 public:
  // Watches `source` (normally the application) for key events.
  explicit QtHostKeyboardState(QObject* source);

  std::set<Qt::Key> pressedKeys() const override { return pressed_; }
  Qt::KeyboardModifiers modifiers() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::set<Qt::Key> pressed_;
};

}  // namespace tavrin
