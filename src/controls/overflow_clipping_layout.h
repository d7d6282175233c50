#pragma once

#include <QSize>

namespace tavrin {

// Layout of an element that keeps its content at a minimum size and cuts off what does not fit
// instead of squeezing it. The element takes all the space offered (it must be bounded); its
// child is laid out at least at the minimum and otherwise fills the element exactly.
struct OverflowClippingLayout {
  int minWidth = 0;
  int minHeight = 0;

  QSize elementSize(QSize offered, bool hasChild) const { return hasChild ? offered : QSize(0, 0); }
  QSize childSize(QSize offered) const;

  bool operator==(const OverflowClippingLayout&) const = default;
};

}  // namespace tavrin
