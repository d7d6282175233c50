#include "controls/view/overflow_clipping.h"

namespace tavrin {

OverflowClipping::OverflowClipping(QWidget* child, int minWidth, int minHeight, QWidget* parent)
    : QWidget(parent), child_(child), layout_{minWidth, minHeight} {
  setObjectName(QStringLiteral("OverflowClipping"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  if (child_) child_->setParent(this);
  placeChild();
}

void OverflowClipping::setMinimums(int minWidth, int minHeight) {
  const OverflowClippingLayout next{minWidth, minHeight};
  if (next == layout_) return;
  layout_ = next;
  updateGeometry();
  placeChild();
}

void OverflowClipping::resizeEvent(QResizeEvent*) { placeChild(); }

void OverflowClipping::placeChild() {
  // A child widget is drawn only within its parent's rectangle, which does the cutting off.
  if (child_) child_->setGeometry(QRect(QPoint(0, 0), layout_.childSize(size())));
}

}  // namespace tavrin
