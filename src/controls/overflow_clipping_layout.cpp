#include "controls/overflow_clipping_layout.h"

#include <algorithm>

namespace tavrin {

QSize OverflowClippingLayout::childSize(QSize offered) const {
  return QSize(std::max(minWidth, offered.width()), std::max(minHeight, offered.height()));
}

}  // namespace tavrin
