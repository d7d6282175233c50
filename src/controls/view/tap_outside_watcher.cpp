#include "controls/view/tap_outside_watcher.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tavrin {

TapOutsideWatcher::TapOutsideWatcher(QWidget* field, std::function<void()> onTapOutside)
    : QObject(field), field_(field), onTapOutside_(std::move(onTapOutside)) {
  qApp->installEventFilter(this);
}

bool TapOutsideWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
    // A press that is not taken travels up to the parents; only its first stop counts.
    auto* press = static_cast<QMouseEvent*>(event);
    if (press == lastPress_ && press->timestamp() == lastTimestamp_) return false;
    lastPress_ = press;
    lastTimestamp_ = press->timestamp();
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() == field_->window() && field_->isVisible() && target != field_ &&
        !field_->isAncestorOf(target)) {
      onTapOutside_();
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tavrin
