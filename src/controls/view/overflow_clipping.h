#pragma once

#include <QPointer>
#include <QWidget>

#include "controls/overflow_clipping_layout.h"

namespace tavrin {

// Keeps its child at least `minWidth` by `minHeight` and cuts off what does not fit instead of
// squeezing it; otherwise the child fills it exactly. It takes all the space it is given.
class OverflowClipping : public QWidget {
  Q_OBJECT
 public:
  OverflowClipping(QWidget* child, int minWidth, int minHeight, QWidget* parent = nullptr);

  void setMinimums(int minWidth, int minHeight);
  const OverflowClippingLayout& layoutRule() const { return layout_; }
  QWidget* child() const { return child_; }

  QSize sizeHint() const override { return QSize(layout_.minWidth, layout_.minHeight); }
  QSize minimumSizeHint() const override { return QSize(0, 0); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeChild();

  QPointer<QWidget> child_;
  OverflowClippingLayout layout_;
};

}  // namespace tavrin
