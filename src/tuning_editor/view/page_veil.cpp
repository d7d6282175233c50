#include "tuning_editor/view/page_veil.h"

#include <QPaintEvent>
#include <QPainter>

#include "controls/view/app_theme.h"
#include "tuning_editor/view/tuning_view_style.h"

namespace tavrin {

PageVeil::PageVeil(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PageVeil"));
  setMouseTracking(true);
}

void PageVeil::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setOpacity(TuningViewStyle::veilOpacity);
  painter.fillRect(event->rect(), themeColor(TuningViewStyle::veilColor));
}

bool PageVeil::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
      event->accept();
      return true;
    default:
      return QWidget::event(event);
  }
}

}  // namespace tavrin
