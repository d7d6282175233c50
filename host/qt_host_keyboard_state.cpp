/*
 * Tracks which keys are held by watching the events of the object given to the constructor; events
 * are only observed and still reach their receivers.
 */
#include "host/qt_host_keyboard_state.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace tavrin {

QtHostKeyboardState::QtHostKeyboardState(QObject* source) { source->installEventFilter(this); }

Qt::KeyboardModifiers QtHostKeyboardState::modifiers() const { return QGuiApplication::queryKeyboardModifiers(); }

bool QtHostKeyboardState::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Keys without a usable code are skipped, as different ones would share a single entry.
      if (key->key() != 0 && key->key() != Qt::Key_unknown) pressed_.insert(static_cast<Qt::Key>(key->key()));
      break;
    }
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Auto-repeat sends releases while the key is still down; erasing on those would drop a held
      // key.
      if (!key->isAutoRepeat()) pressed_.erase(static_cast<Qt::Key>(key->key()));
      break;
    }
    case QEvent::ApplicationDeactivate:
      pressed_.clear();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tavrin
