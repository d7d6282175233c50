#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace tavrin::bench {

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  long paints = 0;
};

// Lets `counter` see the paints of `widget` and all its children.
inline void watchTree(QWidget* widget, QObject* counter) {
  widget->installEventFilter(counter);
  for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(counter);
}

}  // namespace tavrin::bench
