#pragma once

#include <QEvent>

namespace tavrin {

// Whether `type` is pointer input (mouse, wheel, tablet, context menu) or a drag over or drop: what a
// cover over a switched-off area must swallow while keys and paints go on.
inline bool isPointerInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace tavrin
